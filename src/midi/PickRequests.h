#pragma once
// The program requests a pick in a bank list sent, still to be answered, and
// what each answer may still change.
//
// A pick shows the bank mirror's copy of program n at once and asks the
// synthesizer for its own; the answer comes later, a numbered program dump
// that carries the program number and nothing else. It is the pick's answer
// only while the pick is still the user's last act on the program being
// edited:
//   Latest     nothing done since the request: the answer becomes the
//              current program, in the mirror and in the editor.
//   Overtaken  the user edited the program being edited since (whatever
//              EditorState::editCount counts), or a later pick, an audition
//              or a program change made another program the one shown: the
//              answer is still the synthesizer's copy of n for the mirror,
//              but the editor and the current program stay as the user made
//              them.
//   BankGone   the bank mirror was replaced by another model's bank since the
//              request: the bank it was asked for is no longer in the lists,
//              and the answer lands nowhere.
//   Unasked    no request of n is outstanding: a dump the synthesizer sent of
//              its own (or one a receive asked for and no longer waits for)
//              is taken as it always was, as the current program.
// The synthesizer answers program requests in the order it heard them, so an
// answer of n answers the oldest request of n still outstanding, and every
// request made before that one is answered or lost: it is forgotten, so an
// answer the synthesizer never sent cannot take a later answer for its own.
//
// Standard C++ only; the dispatcher keeps one and feeds it.

#include <cstddef>
#include <cstdint>
#include <deque>

namespace vx {

class PickRequests {
public:
    enum class Answer { Latest, Overtaken, BankGone, Unasked };

    // Requests kept at most; the oldest is forgotten first.
    static constexpr std::size_t kKept = 300;

    // Another program became the one shown (a pick, an audition, a program
    // change received): requests made before it are overtaken.
    void programShown() { ++m_shown; }
    // The bank mirror now holds another model's bank.
    void bankReplaced() { ++m_banks; }
    // A pick asked the synthesizer for program n, the user's edits counted
    // `edits` then (after the pick showed the mirror's copy of n).
    void asked(std::int64_t n, std::uint64_t edits);
    // An answer of program n arrived: the request it answers is taken out of
    // the outstanding ones, with every request made before it.
    struct Taken {
        bool asked = false;        // a request of n was outstanding
        std::uint64_t edits = 0;   // its edit count
        std::uint64_t shown = 0;   // the programs shown counted when it was made
        std::uint64_t banks = 0;   // the banks loaded counted then
    };
    Taken answered(std::int64_t n);
    // What the answer taken may change now, the user's edits counted `edits`.
    Answer verdict(const Taken& taken, std::uint64_t edits) const;

    std::size_t outstanding() const { return m_requests.size(); }

private:
    struct Request {
        std::int64_t program = 0;
        std::uint64_t edits = 0;
        std::uint64_t shown = 0;
        std::uint64_t banks = 0;
    };
    std::deque<Request> m_requests;  // oldest first
    std::uint64_t m_shown = 0;
    std::uint64_t m_banks = 0;
};

} // namespace vx
