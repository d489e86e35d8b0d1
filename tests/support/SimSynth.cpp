#include "support/SimSynth.h"

#include "midi/SysexMessages.h"
#include "params/ParamTable.h"

#include <QTimer>

#include <cstdio>

#include <algorithm>

namespace vx {

namespace {

// Seven bytes to eight: a flag byte whose bit k is bit 7 of data byte k,
// then the seven bytes with bit 7 cleared (the global dump's packing).
std::vector<std::uint8_t> packGlobals(const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> out;
    for (std::size_t g = 0; g + 7 <= data.size(); g += 7) {
        std::uint8_t flags = 0;
        for (std::size_t k = 0; k < 7; ++k) {
            if (data[g + k] & 0x80)
                flags = static_cast<std::uint8_t>(flags | (1u << k));
        }
        out.push_back(flags);
        for (std::size_t k = 0; k < 7; ++k)
            out.push_back(static_cast<std::uint8_t>(data[g + k] & 0x7F));
    }
    return out;
}

bool ownHeader(const std::vector<std::uint8_t>& m, int channel)
{
    const auto h = sysex::header(channel);
    return m.size() >= 8 && std::equal(h.begin(), h.end(), m.begin());
}

} // namespace

SimSynth::SimSynth(VirtualMidiService& service, QObject* parent)
    : QObject(parent)
    , m_service(service)
{
    globals.assign(kGlobalSize, 0);
    for (std::size_t i = 0; i < globals.size(); ++i)
        globals[i] = static_cast<std::uint8_t>((i * 37 + 11) & 0xFF);
    fillDistinctPrograms();
    plugIn();
}

SimSynth::~SimSynth()
{
    unplug();
}

void SimSynth::plugIn()
{
    if (isPluggedIn())
        return;
    m_source = m_service.addSource(QString::fromLatin1(kDeviceName), QString::fromLatin1(kSourceName));
    m_destination = m_service.addDestination(QString::fromLatin1(kDeviceName),
                                             QString::fromLatin1(kDestinationName),
                                             [this](const MidiPacketList& list) { hear(list); });
}

void SimSynth::unplug()
{
    if (!isPluggedIn())
        return;
    m_service.removeEndpoint(m_source);
    m_service.removeEndpoint(m_destination);
    m_source = kNoEndpoint;
    m_destination = kNoEndpoint;
}

void SimSynth::fillDistinctPrograms()
{
    // The same records for every simulated synthesizer of a process, made once:
    // encoding 301 programs was a tenth of starting a program under test.
    static const std::vector<Block> records = [] {
        std::vector<Block> made;
        for (int n = 0; n < 300; ++n)
            made.push_back(makeRecord(n));
        made.push_back(makeRecord(1000));
        return made;
    }();
    for (std::size_t n = 0; n < 300; ++n)
        programs[n].SetData(records[n]);
    editBuffer.SetData(records[300]);
}

Block SimSynth::makeRecord(int seed)
{
    std::vector<std::int64_t> values(kProgramParamCount, 0);
    for (int i = 0; i < kProgramParamCount; ++i) {
        const ParamDescriptor& d = kProgramParams[static_cast<std::size_t>(i)];
        std::int64_t lo = d.Min;
        std::int64_t hi = d.Max;
        if (oscSlotOfCtrlParam(i) >= 0) {
            lo = 0;
            hi = 63;
        }
        const std::int64_t span = hi - lo + 1;
        const std::int64_t pick = (static_cast<std::int64_t>(seed) * 7919 + i * 104729) % (span > 0 ? span : 1);
        values[static_cast<std::size_t>(i)] = lo + pick;
    }
    VX_Program p;
    Block record = p.VX_Encode(values);
    if (record.size() != kRecordSize)
        record.assign(kRecordSize, 0);
    p.SetData(record);
    char name[16];
    std::snprintf(name, sizeof name, "SIM %03d", seed % 1000);
    p.SetName(name);
    return p.GetData();
}

// --- Hearing -----------------------------------------------------------------

void SimSynth::hear(const MidiPacketList& packets)
{
    m_gathering = options.gatherReplies;
    for (const MidiPacket& p : packets) {
        if (p.bytes.empty())
            continue;
        const std::uint8_t first = p.bytes.front();
        if (first >= 0x80 && first < 0xF0) {
            hearChannel(p.bytes);
            continue;
        }
        m_assembler.feed(p.bytes, [this](std::span<const std::uint8_t> message) {
            hearExclusive(std::vector<std::uint8_t>(message.begin(), message.end()));
        });
    }
    m_gathering = false;
    flushGathered();
}

void SimSynth::hearChannel(std::span<const std::uint8_t> bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::uint8_t status = bytes[pos];
        const std::size_t len = (status >= 0xC0 && status < 0xE0) ? 2 : 3;
        if (status < 0x80 || pos + len > bytes.size())
            return;
        const bool mine = (status & 0x0F) == channel;
        const std::uint8_t kind = status & 0xF0;
        heardChannelMessages.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                                          bytes.begin() + static_cast<std::ptrdiff_t>(pos + len));
        if (mine && kind == 0xB0) {
            const std::uint8_t value = bytes[pos + 2];
            switch (bytes[pos + 1]) {
            case 0x20:
                m_bank = value;
                break;
            case 0x63:
                m_nrpnMsb = value;
                break;
            case 0x62:
                m_nrpnLsb = value;
                break;
            case 0x26:
                // Data entry of the MIDI channel parameter (3, 2): channel n - 1.
                if (m_nrpnMsb == 3 && m_nrpnLsb == 2 && value >= 1 && value <= 16)
                    channel = value - 1;
                break;
            default:
                break;
            }
        } else if (mine && kind == 0xC0) {
            ++counters.programChanges;
            const int n = m_bank * 100 + bytes[pos + 1] - 1;
            if (n >= 0 && n < 300) {
                currentProgram = n;
                editBuffer.CopyFrom(programs[static_cast<std::size_t>(n)]);
            }
        }
        pos += len;
    }
}

std::vector<std::pair<int, int>> SimSynth::soundingNotes() const
{
    std::vector<std::pair<int, int>> sounding;
    for (const std::vector<std::uint8_t>& m : heardChannelMessages) {
        if (m.size() < 3)
            continue;
        const int ch = m[0] & 0x0F;
        const int kind = m[0] & 0xF0;
        const std::pair<int, int> note{ch, m[1]};
        if (kind == 0x90 && m[2] > 0) {
            sounding.push_back(note);
        } else if (kind == 0x80 || kind == 0x90) {
            // One note-off ends one note-on: a note started twice needs two.
            if (const auto it = std::find(sounding.begin(), sounding.end(), note); it != sounding.end())
                sounding.erase(it);
        } else if (kind == 0xB0 && m[1] == 123) {
            std::erase_if(sounding, [ch](const std::pair<int, int>& n) { return n.first == ch; });
        }
    }
    return sounding;
}

void SimSynth::hearExclusive(const std::vector<std::uint8_t>& m)
{
    if (ownHeader(m, channel) && m.size() == sysex::kProgramDumpSize && m[6] == sysex::kFuncProgramDump
        && ++m_dumpsSent == options.loseDump)
        return; // lost on the cable: the instrument never hears it
    heardMessages.push_back(m);
    bool acted = false;
    if (m.size() == 6 && m[1] == 0x7E && (m[2] == 0x7F || m[2] == channel) && m[3] == 0x06
        && m[4] == 0x01) {
        ++counters.identityRequests;
        acted = true;
        if (options.ignoreInquiries > 0) {
            // Busy or silent: this inquiry goes unanswered.
            --options.ignoreInquiries;
            ++counters.unansweredInquiries;
            if (onMessage)
                onMessage(m);
            return;
        }
        reply(identityReply());
        // A slow instrument catches up: what it held leaves before the reply.
        if (options.releaseLateOnInquiry && m_lateStarted)
            releaseLate();
    } else if (ownHeader(m, channel)) {
        const std::uint8_t f = m[6];
        if (f == sysex::kFuncCurrentRequest && m.size() == 8) {
            ++counters.currentRequests;
            acted = true;
            reply(editBuffer.Format_Program_EDIT(channel));
        } else if (f == sysex::kFuncGlobalRequest && m.size() == 8) {
            ++counters.globalRequests;
            acted = true;
            reply(globalDump());
        } else if (f == sysex::kFuncProgramRequest && m.size() == 10) {
            const int n = m[7] + 128 * m[8];
            ++counters.programRequests;
            programRequestOrder.push_back(n);
            acted = true;
            if (n < 300 && options.slowProgramAnswers)
                m_slow.push_back(programs[static_cast<std::size_t>(n)].Format_Program_ROM(n, channel));
            else if (n < 300)
                reply(programs[static_cast<std::size_t>(n)].Format_Program_ROM(n, channel));
        } else if (f == sysex::kFuncWriteRequest && m.size() == 10) {
            const int n = m[7] + 128 * m[8];
            ++counters.writeRequests;
            acted = true;
            if (n < 300)
                programs[static_cast<std::size_t>(n)].CopyFrom(editBuffer);
        } else if (f == sysex::kFuncCurrentDump && m.size() == sysex::kCurrentDumpSize) {
            ++counters.editDumps;
            acted = editBuffer.setSysexDat(m);
        } else if (f == sysex::kFuncProgramDump && m.size() == sysex::kProgramDumpSize) {
            const int n = m[7] + 128 * m[8];
            if (n < 300 && programs[static_cast<std::size_t>(n)].setSysexDat(m)) {
                ++counters.programDumps;
                storedOrder.push_back(n);
                acted = true;
                const int due = ++m_acksDue;
                if (due == options.swallowAcknowledgement) {
                    // Lost on the way: nothing goes back.
                } else if (options.holdAcknowledgements) {
                    ++m_heldAcks;
                } else {
                    if (due == options.lateAcknowledgement)
                        m_lateStarted = true;
                    ++counters.acknowledgements;
                    reply(acknowledgement());
                }
            }
        } else if (f == sysex::kFuncParamChange && m.size() == sysex::kParamChangeSize) {
            if (const auto rec = sysex::parseParamChange(m)) {
                ++counters.paramChanges;
                acted = true;
                const std::int64_t value = sysex::signedValue(rec->value);
                if (rec->id == sysex::kGlobalSection) {
                    if (rec->subId >= 0 && rec->subId < static_cast<std::int64_t>(globals.size()))
                        globals[static_cast<std::size_t>(rec->subId)] = static_cast<std::uint8_t>(value & 0xFF);
                } else {
                    const std::int64_t index = Get_Param_Index(rec->id, rec->subId);
                    if (index >= 0)
                        editBuffer.storeParamValue(index, value);
                }
            }
        }
    }
    if (!acted)
        ++counters.ignoredMessages;
    if (onMessage)
        onMessage(m);
}

// --- Answering ---------------------------------------------------------------

std::vector<std::uint8_t> SimSynth::identityReply() const
{
    // Universal identity reply: device, 06 02, maker 42, family 18 00,
    // member 01 00, version 01 00 01 00.
    return {0xF0, 0x7E, static_cast<std::uint8_t>(channel & 0x0F), 0x06, 0x02, 0x42, 0x18, 0x00,
            0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0xF7};
}

std::vector<std::uint8_t> SimSynth::acknowledgement() const
{
    const auto h = sysex::header(channel);
    std::vector<std::uint8_t> m(h.begin(), h.end());
    m.push_back(sysex::kFuncAck);
    m.push_back(0xF7);
    return m;
}

std::vector<std::uint8_t> SimSynth::globalDump() const
{
    const auto h = sysex::header(channel);
    std::vector<std::uint8_t> m(h.begin(), h.end());
    m.push_back(sysex::kFuncGlobalDump);
    const std::vector<std::uint8_t> packed = packGlobals(globals);
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    return m;
}

void SimSynth::reply(std::vector<std::uint8_t> message)
{
    if (options.noReply || message.empty())
        return;
    if (m_lateStarted) {
        m_late.push_back(std::move(message));
        return;
    }
    if (m_gathering) {
        m_gathered.insert(m_gathered.end(), message.begin(), message.end());
        return;
    }
    MidiPacketList list;
    if (options.splitSize > 0) {
        for (const auto piece : sysex::pieces(message, options.splitSize))
            list.push_back(MidiPacket{0, {piece.begin(), piece.end()}});
    } else {
        list.push_back(MidiPacket{0, std::move(message)});
    }
    emitPackets(std::move(list));
}

void SimSynth::flushGathered()
{
    if (m_gathered.empty())
        return;
    std::vector<std::uint8_t> all;
    all.swap(m_gathered);
    MidiPacketList list;
    list.push_back(MidiPacket{0, std::move(all)});
    emitPackets(std::move(list));
}

void SimSynth::emitPackets(MidiPacketList list)
{
    auto send = [this](MidiPacketList l) {
        if (!isPluggedIn())
            return;
        if (options.splitAcrossLists) {
            for (MidiPacket& p : l)
                m_service.sourceSend(m_source, MidiPacketList{std::move(p)});
        } else {
            m_service.sourceSend(m_source, l);
        }
    };
    if (options.replyDelayMs > 0) {
        ++m_delayedAnswers;
        QTimer::singleShot(options.replyDelayMs, this, [this, send, list]() mutable {
            --m_delayedAnswers;
            send(std::move(list));
        });
    } else
        send(std::move(list));
}

// --- Unsolicited ---------------------------------------------------------------

void SimSynth::turnKnob(int index, std::int64_t value)
{
    if (index < 0 || index >= kProgramParamCount)
        return;
    editBuffer.storeParamValue(index, value);
    const ParamDescriptor& d = kProgramParams[static_cast<std::size_t>(index)];
    sendRaw(sysex::paramChange(d.mID, d.sID, value, channel));
}

void SimSynth::selectProgramOnPanel(int program)
{
    if (program < 0 || program >= 300)
        return;
    currentProgram = program;
    editBuffer.CopyFrom(programs[static_cast<std::size_t>(program)]);
    std::vector<std::uint8_t> bytes;
    for (const auto& m : sysex::programSelect(program, channel)) {
        const auto v = m.view();
        bytes.insert(bytes.end(), v.begin(), v.end());
    }
    sendRaw(std::move(bytes));
}

void SimSynth::sendRaw(std::vector<std::uint8_t> bytes)
{
    if (!isPluggedIn() || bytes.empty())
        return;
    MidiPacketList list;
    list.push_back(MidiPacket{0, std::move(bytes)});
    emitPackets(std::move(list));
}

void SimSynth::releaseLate()
{
    m_lateStarted = false;
    for (auto& message : std::exchange(m_late, {}))
        reply(std::move(message));
}

void SimSynth::releaseProgramAnswers(int count)
{
    const std::size_t n = count < 0 ? m_slow.size() : std::min(static_cast<std::size_t>(count), m_slow.size());
    std::vector<std::vector<std::uint8_t>> released(m_slow.begin(), m_slow.begin() + static_cast<std::ptrdiff_t>(n));
    m_slow.erase(m_slow.begin(), m_slow.begin() + static_cast<std::ptrdiff_t>(n));
    for (auto& message : released)
        reply(std::move(message));
}

void SimSynth::releaseAcknowledgements(int count)
{
    const int n = count < 0 ? m_heldAcks : std::min(count, m_heldAcks);
    for (int i = 0; i < n; ++i) {
        --m_heldAcks;
        ++counters.acknowledgements;
        reply(acknowledgement());
    }
}

void SimSynth::sendInOnePacket(const std::vector<std::vector<std::uint8_t>>& messages)
{
    std::vector<std::uint8_t> all;
    for (const auto& m : messages)
        all.insert(all.end(), m.begin(), m.end());
    sendRaw(std::move(all));
}

} // namespace vx
