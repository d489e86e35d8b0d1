// Which answers of the synthesizer's edit buffer still hold the editor's
// program: each request carries the changes counted when it left, answers
// come in order, a request past its deadline owes nothing, and a late answer
// to one is looked for only for a while after it.

#include "state/EngineState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vx {
namespace {

using Reply = EditBufferRequests::Reply;

// Steps, one character each:
//   s  a request leaves        c  the editor's program changes
//   d  every request sent has passed its deadline
//   g  no late answer to any of them is looked for any more
//   a  an answer arrives (the next expected reply is checked)
struct Sequence {
    const char* name;
    const char* steps;
    std::vector<Reply> replies;
};

void PrintTo(const Sequence& s, std::ostream* os)
{
    *os << s.name << " " << s.steps;
}

class EditBufferAnswers : public ::testing::TestWithParam<Sequence> {};

TEST_P(EditBufferAnswers, AreTakenOnlyWhileTheyHoldTheEditorsProgram)
{
    const Sequence& c = GetParam();
    EditBufferRequests requests;
    std::uint64_t changes = 0;
    std::size_t next = 0;
    for (const char* step = c.steps; *step; ++step) {
        switch (*step) {
        case 's': requests.sent(changes); break;
        case 'c': ++changes; break;
        case 'd': requests.passedDeadline(requests.lastSent); break;
        case 'g': requests.lateOnesGone(requests.lastSent); break;
        case 'a':
            ASSERT_LT(next, c.replies.size());
            EXPECT_EQ(requests.answered(changes), c.replies[next]) << "answer " << next + 1;
            ++next;
            break;
        default: FAIL() << "unknown step " << *step;
        }
    }
    EXPECT_EQ(next, c.replies.size());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, EditBufferAnswers,
    ::testing::Values(
        Sequence{"NothingChanged", "sa", {Reply::Current}},
        Sequence{"OfTheSynthesizersOwn", "a", {Reply::Unasked}},
        Sequence{"AnEditOnTheWay", "sca", {Reply::Older}},
        // The request made again after the edit is answered second.
        Sequence{"AskedAgainAfterTheEdit", "scsaa", {Reply::Older, Reply::Current}},
        // Two never answered, then one after an edit: each of the first two
        // answers may be a late one; a request made again after each is
        // answered at the third.
        Sequence{"RightAfterUnansweredOnes", "ssdcsasasa", {Reply::MaybeLate, Reply::MaybeLate, Reply::Current}},
        Sequence{"LongAfterUnansweredOnes", "sssssdgcsa", {Reply::Current}},
        // A late answer where nothing changed since still holds the program.
        Sequence{"LateButNothingChanged", "sdsaa", {Reply::Current, Reply::Current}},
        Sequence{"EveryOneAnswered", "ssaaa", {Reply::Current, Reply::Current, Reply::Unasked}}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

TEST(EditBufferRequests, ANewConnectionForgetsWhatWasOwed)
{
    EditBufferRequests requests;
    requests.sent(0);
    requests.sent(0);
    requests.passedDeadline(1);
    requests.forgetAll();
    EXPECT_FALSE(requests.askedSince(0));
    EXPECT_EQ(requests.answered(1), Reply::Unasked);
}

} // namespace
} // namespace vx
