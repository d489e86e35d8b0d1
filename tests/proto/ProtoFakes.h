#pragma once
// Recording stand-ins for the windows and the back end the MIDI engine talks
// to (the event-loop helpers are support/SimEventLoop.h).

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "support/FakeBackend.h"
#include "support/FakeDialogs.h"
#include "support/SimEventLoop.h"
#include "midi/EngineViews.h"
#include "midi/MidiBackend.h"
#include "program/VX_Program.h"

namespace vxtest {

// Every view, recording what it was asked in one journal of text lines.
class FakeViews : public vx::MidiSetupView,
                  public vx::ActivityLamps,
                  public vx::OnLineIndicator,
                  public vx::EditorView,
                  public vx::PianoView,
                  public vx::GlobalsView,
                  public vx::BankReceiveView,
                  public vx::TransmitQueue,
                  public vx::WriteProgramView,
                  public vx::LibraryStore,
                  public vx::PhantomStore,
                  public vx::CommandHost {
public:
    explicit FakeViews(const bool* onLineFlag = nullptr) : m_onLineFlag(onLineFlag) { messageBoxes.log = &log; }

    std::vector<std::string> log;
    int lampsIn = 0;
    int lampsOut = 0;
    std::vector<std::string> indicator;     // what the on-line indicator painted
    std::vector<std::pair<std::int64_t, std::int64_t>> shown;  // SetParamChange
    std::vector<Bytes> displayed;           // records shown by Display_Sound
    std::vector<Bytes> libraryAdds;
    std::int64_t progress = -1;
    std::string receiveStatus;
    std::int64_t receiveMaximum = 0;
    bool transmitActive = false;
    int executes = 0;
    // Message boxes that also write "message <text>" into the journal.
    struct JournalMessages : vx::fakes::FakeMessageBoxes {
        std::vector<std::string>* log = nullptr;
        void message(const std::string& t) override
        {
            FakeMessageBoxes::message(t);
            log->push_back("message " + t);
        }
    };
    JournalMessages messageBoxes;
    vx::fakes::FakePopupMenus popups;
    vx::fakes::FakeOscTypeChooser oscChooser;
    // Called from Display_Sound, to look at the state while a program is shown.
    std::function<void()> onDisplay;

    vx::EngineViews table(bool withLists = true)
    {
        vx::EngineViews v;
        v.midiSetup = this;
        v.lamps = this;
        v.onLine = this;
        v.editor = this;
        v.editorList = withLists ? &editorList : nullptr;
        v.bankManagerList = withLists ? &bankList : nullptr;
        v.piano = this;
        v.globals = this;
        v.bankReceive = this;
        v.transmit = this;
        v.writeProgram = this;
        v.library = this;
        v.phantom = this;
        messageBoxes.log = &log;
        v.messages = &messageBoxes;
        v.popups = &popups;
        v.oscChooser = &oscChooser;
        v.commands = this;
        return v;
    }

    struct List : vx::ProgramListView {
        std::string name;
        std::vector<std::string>* log = nullptr;
        explicit List(std::string n) : name(std::move(n)) {}
        void RefreshMe() override { log->push_back(name + ".RefreshMe"); }
        void setProgramListindex(std::int64_t p) override
        {
            log->push_back(name + ".select " + std::to_string(p));
        }
        void selectVXCategory(std::int64_t c) override
        {
            log->push_back(name + ".category " + std::to_string(c));
        }
    };
    List editorList{"pane"};
    List bankList{"manager"};

    void attachLists()
    {
        editorList.log = &log;
        bankList.log = &log;
    }

    // MidiSetupView
    void SetOnLine() override { log.push_back("setup.online"); }
    void SetOffLine() override { log.push_back("setup.offline"); }
    void setStatusText(const std::string& t) override { log.push_back("setup.status " + t); }
    // ActivityLamps
    void Trigger_IN() override { ++lampsIn; }
    void Trigger_OUT() override { ++lampsOut; }
    void Trigger_KBD() override {}
    // OnLineIndicator
    void Status() override
    {
        indicator.push_back(m_onLineFlag && *m_onLineFlag ? "ON-LINE" : "OFF-LINE");
    }
    // EditorView
    void SetParamChange(std::int64_t index, std::int64_t value) override
    {
        shown.emplace_back(index, value);
    }
    void Display_Sound(const vx::VX_Program& p) override
    {
        displayed.push_back(p.Data.value_or(Bytes{}));
        log.push_back("display");
        if (onDisplay)
            onDisplay();
    }
    void ArrangeMe(std::int64_t page) override { log.push_back("page " + std::to_string(page)); }
    void LastChanged() override { log.push_back("lastchanged"); }
    // PianoView
    void NoteON(std::int64_t n) override { log.push_back("noteon " + std::to_string(n)); }
    void NoteOFF(std::int64_t n) override { log.push_back("noteoff " + std::to_string(n)); }
    void NoteON_R(std::int64_t) override {}
    void NoteOFF_R(std::int64_t) override {}
    void playedNoteON(std::int64_t) override {}
    void playedNoteOFF(std::int64_t) override {}
    // GlobalsView
    void Display_Globals(std::span<const std::uint8_t> b) override
    {
        log.push_back("globals " + std::to_string(b.size()));
    }
    void SetGlobalChange(std::int64_t i, std::int64_t v) override
    {
        log.push_back("globalshow " + std::to_string(i) + "=" + std::to_string(v));
    }
    // BankReceiveView
    void setMaximum(std::int64_t m) override { receiveMaximum = m; }
    void setProgress(std::int64_t v) override { progress = v; }
    void setStatus(const std::string& t) override { receiveStatus = t; }
    void closeWindow() override { log.push_back("receive.close"); }
    // TransmitQueue
    bool isActive() const override { return transmitActive; }
    void ExecuteMe() override { ++executes; }
    bool holdsWrite(std::int64_t) const override { return false; }
    bool holdPick(std::int64_t) override { return false; }
    // WriteProgramView
    void showWriteProgram() override { log.push_back("write.show"); }
    void startCloseTimer() override { log.push_back("write.closetimer"); }
    // LibraryStore
    void fun_Add_Program(std::span<const std::uint8_t> r, std::int64_t c) override
    {
        libraryAdds.emplace_back(r.begin(), r.end());
        log.push_back("library " + std::to_string(c));
    }
    // PhantomStore
    bool EXE_AddCurrentProg(const std::string& name, std::int64_t c, bool ask) override
    {
        log.push_back("phantom " + name + " " + std::to_string(c) + (ask ? " ask" : ""));
        return true;
    }
    // CommandHost
    void EditorsListMenu(const std::string& n) override { log.push_back("named " + n); }
    void OpenByCode(std::int64_t c) override { log.push_back("open " + std::to_string(c)); }

private:
    const bool* m_onLineFlag;
};

} // namespace vxtest
