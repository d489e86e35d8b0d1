#include "program/VX_Program.h"

#include <algorithm>
#include <array>

#include "files/TaggedData.h"
#include "library/CatLabel.h"
#include "midi/SysexMessages.h"
#include "params/ParamTable.h"
#include "program/ModelHold.h"
#include "program/ParamCodec.h"
#include "program/ProgramServices.h"
#include "program/QXR_Zip.h"

namespace vx {

namespace {

constexpr std::size_t kNameLength = kProgramNameLength;
constexpr std::size_t kCategoryByte = 12;
constexpr std::size_t kTempoLowByte = 296;
constexpr std::size_t kTempoHighByte = 297;
constexpr std::size_t kArpOnByte = 298;
constexpr std::int64_t kMaxCategory = 8;

constexpr std::size_t kTimbreAStart = 16;
constexpr std::size_t kTimbreBStart = 124;

// The short effect-type label of the byte that parameter `param` names.
std::string effectLabel(const VX_Program& program, int param, const std::array<const char*, 6>& labels)
{
    const std::optional<std::uint8_t> value = program.paramByte(param);
    return value && *value < labels.size() ? labels[*value] : std::string();
}

std::size_t timbreStart(std::int64_t timbre)
{
    return timbre == 0 ? kTimbreAStart : kTimbreBStart;
}

// The parameters that bound a group's run of bytes (COMMON runs from byte 0)
// and its one extra byte (-1: none).
struct GroupBytes {
    int first, last, single;
};

constexpr GroupBytes kGroupBytes[kGroupCount] = {
    {-1, kSplitKeyParam, kKeyResponseParam}, // 0 COMMON: bytes 0 .. split key, and the key response
    {54, 57, -1},    // 1 AMP (A)
    {58, 62, -1},    // 2 EG 1 (A)
    {63, 67, -1},    // 3 EG 2 (A)
    {46, 53, -1},    // 4 FILTER (A)
    {68, 72, -1},    // 5 LFO 1 (A)
    {73, 77, -1},    // 6 LFO 2 (A)
    {28, 32, 43},    // 7 OSC 1 (A), and its LEVEL
    {33, 37, 44},    // 8 OSC 2 (A)
    {38, 42, 45},    // 9 OSC 3 (A)
    {20, 27, -1},    // 10 PITCH (A)
    {16, 19, -1},    // 11 VOICE (A)
    {78, 95, -1},    // 12 VIRTUAL PARAM (A)
    {134, 137, -1},  // 13 AMP (B)
    {138, 142, -1},  // 14 EG 1 (B)
    {143, 147, -1},  // 15 EG 2 (B)
    {126, 133, -1},  // 16 FILTER (B)
    {148, 152, -1},  // 17 LFO 1 (B)
    {153, 157, -1},  // 18 LFO 2 (B)
    {108, 112, 123}, // 19 OSC 1 (B)
    {113, 117, 124}, // 20 OSC 2 (B)
    {118, 122, 125}, // 21 OSC 3 (B)
    {100, 107, -1},  // 22 PITCH (B)
    {96, 99, -1},    // 23 VOICE (B)
    {158, 175, -1},  // 24 VIRTUAL PARAM (B)
    {176, 186, -1},  // 25 EFFECT
    {221, 232, -1},  // 26 ARPEGGIO
    {187, 220, -1},  // 27 VOCODER
};

// First record byte of a parameter, and its last (the high byte of a
// two-byte value).
std::int64_t firstByteOf(int param)
{
    return kProgramParams[static_cast<std::size_t>(param)].Offset;
}

std::int64_t lastByteOf(int param)
{
    return firstByteOf(param) + (isTwoByteParam(param) ? 1 : 0);
}

std::vector<std::int64_t> slice(const std::vector<std::int64_t>& values, std::size_t first, std::size_t last)
{
    if (values.size() <= last)
        return {};
    return std::vector<std::int64_t>(values.begin() + static_cast<std::ptrdiff_t>(first),
                                     values.begin() + static_cast<std::ptrdiff_t>(last + 1));
}

} // namespace

std::span<std::uint8_t> VX_Program::nameBytes(std::span<std::uint8_t> record)
{
    return record.first(std::min(kNameLength, record.size()));
}

std::span<const std::uint8_t> VX_Program::nameBytes(std::span<const std::uint8_t> record)
{
    return record.first(std::min(kNameLength, record.size()));
}

bool VX_Program::writeName(std::span<std::uint8_t> record, std::string_view text)
{
    if (record.size() < kNameLength)
        return false;
    for (std::size_t i = 0; i < kNameLength; ++i)
        record[i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x20;
    return true;
}

std::int64_t VX_Program::categoryByte(std::span<const std::uint8_t> record)
{
    return kCategoryByte < record.size() ? record[kCategoryByte] : 0;
}

bool VX_Program::writeCategoryByte(std::span<std::uint8_t> record, std::uint8_t value)
{
    if (kCategoryByte >= record.size())
        return false;
    record[kCategoryByte] = value;
    return true;
}

bool VX_Program::arpOn(std::span<const std::uint8_t> record)
{
    return kArpOnByte < record.size() && record[kArpOnByte] > 0;
}

std::optional<std::int64_t> VX_Program::arpTempo(std::span<const std::uint8_t> record)
{
    if (kTempoHighByte >= record.size())
        return std::nullopt;
    return record[kTempoLowByte] + 256 * record[kTempoHighByte];
}

std::optional<std::uint8_t> VX_Program::paramByte(std::int64_t index) const
{
    if (index < 0 || index >= kProgramParamCount)
        return std::nullopt;
    const auto offset = static_cast<std::size_t>(firstByteOf(static_cast<int>(index)));
    const std::span<const std::uint8_t> record = bytes();
    if (offset >= record.size())
        return std::nullopt;
    return record[offset];
}

std::string VX_Program::Name() const
{
    if (!hasRecord())
        return "XXXXXX";
    const std::span<const std::uint8_t> name = nameBytes(bytes());
    return std::string(name.begin(), name.end());
}

std::string VX_Program::trimName() const
{
    return vx::trimName(Name());
}

std::string VX_Program::shownName() const
{
    return latin1ToUtf8(trimName());
}

std::string latin1ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

std::string utf8ToLatin1(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length of the character this byte starts (0: it starts none).
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2
                                              : lead >= 0xE0 && lead <= 0xEF   ? 3
                                              : lead >= 0xF0 && lead <= 0xF4   ? 4
                                                                               : 0;
        bool whole = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            ++i;
            continue;
        }
        if (length == 1)
            out.push_back(static_cast<char>(lead));
        else if (length == 2 && lead <= 0xC3)
            out.push_back(static_cast<char>(((lead & 0x03) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F)));
        i += length;
    }
    return out;
}

std::string trimName(std::string_view name)
{
    constexpr std::string_view kWhite = " \t\n\v\f\r";
    const auto b = name.find_first_not_of(kWhite);
    if (b == std::string_view::npos)
        return {};
    const auto e = name.find_last_not_of(kWhite);
    return std::string(name.substr(b, e - b + 1));
}

bool VX_Program::SetName(std::string_view text)
{
    return Data && writeName(*Data, text);
}

std::string VX_Program::printableName(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u <= 0x7E)
            out.push_back(c);
    }
    return out;
}

bool VX_Program::SetNameText(std::string_view text)
{
    return SetName(printableName(text));
}

std::int64_t VX_Program::Cat()
{
    if (categoryByte(bytes()) > kMaxCategory)
        SetCat(kMaxCategory);
    return categoryByte(bytes());
}

bool VX_Program::SetCat(std::int64_t n)
{
    return Data && writeCategoryByte(*Data, static_cast<std::uint8_t>(n > kMaxCategory ? kMaxCategory : (n & 0xFF)));
}

std::int64_t VX_Program::category() const
{
    return std::min<std::int64_t>(categoryByte(bytes()), kMaxCategory);
}

std::string VX_Program::Category(bool arc) const
{
    return Cat_Label(category(), arc);
}

bool VX_Program::OK()
{
    if (!Data)
        Data.emplace();
    return hasWholeRecord();
}

Block VX_Program::GetData() const
{
    return Data ? *Data : Block();
}

void VX_Program::SetData(std::span<const std::uint8_t> block)
{
    Data.emplace(block.begin(), block.end());
}

bool VX_Program::CopyFrom(const VX_Program& other)
{
    if (!other.hasRecord())
        return false;
    if (&other != this)
        Data = other.Data;
    return true;
}

bool VX_Program::INITIALIZE(const FactorySource& thevorta)
{
    return RESTORE_FACTORY(kInitialProgramRecord, thevorta);
}

bool VX_Program::RESTORE_FACTORY(std::int64_t n, const FactorySource& thevorta)
{
    if (n < 0 || n >= kBankProgramCount || !thevorta)
        return false;
    const Block section = QXR_FileL_Module::GET_DATA_FROM_FILE("VortaluxData>", "<VortaluxData", thevorta());
    const auto start = static_cast<std::size_t>(n) * kRecordSize;
    if (section.size() < start + kRecordSize)
        return false;
    SetData(std::span<const std::uint8_t>(section).subspan(start, kRecordSize));
    return true;
}

bool VX_Program::Arp_ON() const
{
    return arpOn(bytes());
}

std::string VX_Program::Arp_Tempo() const
{
    const std::optional<std::int64_t> tempo = arpTempo(bytes());
    return tempo ? std::to_string(*tempo) + " BPM" : std::string();
}

std::string VX_Program::FX_PRE() const
{
    return effectLabel(*this, 176, {"DIST", "DEC", "RMOD", "EP.A", "GT.A", "TONE"});
}

std::string VX_Program::FX_MOD() const
{
    return effectLabel(*this, 179, {"FLAN", "CHOR", "UVIB", "TREM", "PHAS", "ROTR"});
}

std::string VX_Program::FX_REV() const
{
    return effectLabel(*this, 183, {"HALL", "ROOM", "PLAT", "TAPE", "MODD", "BPMD"});
}

Block VX_Program::Format_Program_EDIT(std::int64_t channel) const
{
    if (!Data)
        return {};
    return sysex::editProgramDump(QXR_Zip::Pack_Data_Prg(*Data), channel);
}

Block VX_Program::Format_Program_ROM(std::int64_t n, std::int64_t channel) const
{
    if (!Data)
        return {};
    return sysex::numberedProgramDump(QXR_Zip::Pack_Data_Prg(*Data), n, channel);
}

Block VX_Program::getSysexDat(bool numbered, std::int64_t n, std::int64_t channel) const
{
    return numbered ? Format_Program_ROM(n, channel) : Format_Program_EDIT(channel);
}

bool VX_Program::setSysexDat(std::span<const std::uint8_t> message)
{
    const auto payload = sysex::programDumpPayload(message);
    if (!payload)
        return false;
    Block record = QXR_Zip::UnPackData_Prg(*payload);
    if (record.size() != kRecordSize)
        return false;
    Data = std::move(record);
    return true;
}

bool VX_Program::Send_To_Edit(bool show, const DumpRoute& route, VX_Program& edit,
                              ProgramDisplay& display) const
{
    // A copy: this program may be the edit program itself.
    const VX_Program held = heldToModel(*this, route.arc);
    Block dump = held.Format_Program_EDIT(route.channel);
    if (dump.empty())
        return false;
    route.lastDump = dump;
    if (show) {
        edit.SetData(held.GetData());
        display.Display_Sound(edit);
    }
    route.sender.Send_sysex(dump);
    return true;
}

bool VX_Program::Send_To_Rom(std::int64_t n, bool refresh, const DumpRoute& route, std::span<VX_Program> bank,
                             ProgramDisplay& display) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= bank.size())
        return false;
    // A copy: this program may be the slot itself.
    const VX_Program held = heldToModel(*this, route.arc);
    Block dump = held.Format_Program_ROM(n, route.channel);
    if (dump.empty())
        return false;
    route.lastDump = dump;
    bank[static_cast<std::size_t>(n)].SetData(held.GetData());
    if (refresh)
        display.UpdateBanks(true);
    route.sender.Send_sysex(dump);
    return true;
}

std::vector<std::int64_t> VX_Program::VX_Decode() const
{
    if (!Data)
        return {};
    return ParamCodec::decodeRecord(*Data);
}

Block VX_Program::VX_Encode(std::span<const std::int64_t> values) const
{
    return ParamCodec::encodeValues(values);
}

bool VX_Program::VX_Set_Params()
{
    std::vector<std::int64_t> values = VX_Decode();
    if (values.empty())
        return false;
    Par = std::move(values);
    return true;
}

bool VX_Program::VX_Get_Params(std::span<const std::int64_t> controlValues)
{
    Block record = ParamCodec::encodeValues(controlValues);
    if (record.empty())
        return false;
    Data = std::move(record);
    return true;
}

bool VX_Program::storeParamValue(std::int64_t index, std::int64_t value)
{
    if (!Data)
        return false;
    return ParamCodec::storeValue(*Data, index, value);
}

Block VX_Program::Pull_Timbre(std::int64_t timbre) const
{
    const std::size_t start = timbreStart(timbre);
    if (!holds(start + kTimbreSize - 1))
        return {};
    Block block(kTimbreBlockSize, 0);
    std::copy_n(Data->begin() + static_cast<std::ptrdiff_t>(start), kTimbreSize, block.begin());
    return block;
}

bool VX_Program::Change_Timbre(std::int64_t timbre, std::span<const std::uint8_t> block)
{
    const std::size_t start = timbreStart(timbre);
    if (block.size() < kTimbreSize || !holds(start + kTimbreSize - 1))
        return false;
    std::copy_n(block.begin(), kTimbreSize, Data->begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

bool VX_Program::Copy_TimbreX(std::int64_t timbre, Block& clipboard) const
{
    Block block = Pull_Timbre(timbre);
    if (block.empty())
        return false;
    clipboard = std::move(block);
    return true;
}

bool VX_Program::Paste_Timbre(std::int64_t timbre, const Block& clipboard)
{
    return Change_Timbre(timbre, clipboard);
}

bool VX_Program::Fun_SetGroup(std::int64_t group, const VX_Program& source)
{
    if (group < 0 || group >= kGroupCount || !holds(kRecordSize - 1) || !source.holds(kRecordSize - 1))
        return false;
    if (&source == this)
        return true;
    const GroupBytes& g = kGroupBytes[group];
    const std::int64_t first = g.first < 0 ? 0 : firstByteOf(g.first);
    const std::int64_t last = lastByteOf(g.last);
    const auto inRecord = [](std::int64_t b) { return b >= 0 && b < static_cast<std::int64_t>(kRecordSize); };
    if (!inRecord(first) || !inRecord(last) || first > last)
        return false;
    if (g.single >= 0) {
        const std::int64_t b = firstByteOf(g.single);
        if (!inRecord(b))
            return false;
        (*Data)[static_cast<std::size_t>(b)] = (*source.Data)[static_cast<std::size_t>(b)];
    }
    for (std::int64_t b = first; b <= last; ++b)
        (*Data)[static_cast<std::size_t>(b)] = (*source.Data)[static_cast<std::size_t>(b)];
    return true;
}

std::vector<std::int64_t> VX_Program::Pull_Arp() const
{
    return slice(VX_Decode(), 221, 232);
}

std::vector<std::int64_t> VX_Program::Pull_FX() const
{
    return slice(VX_Decode(), 176, 186);
}

std::vector<std::int64_t> VX_Program::Pull_Voc() const
{
    return slice(VX_Decode(), 187, 200);
}

std::int64_t VX_Program::Get_Param_Index(std::int64_t mID, std::int64_t sID)
{
    return vx::Get_Param_Index(mID, sID);
}

bool VX_Program::ChangeName(std::string_view name, ParamValuePush& controls)
{
    if (!SetNameText(name))
        return false;
    for (std::size_t i = 0; i < kNameLength; ++i)
        controls.pushParam(static_cast<std::int64_t>(i), (*Data)[i]);
    return true;
}

bool VX_Program::ChangeCategory(std::int64_t category, ParamValuePush& controls)
{
    if (!SetCat(category))
        return false;
    // Cat() answers (and keeps) what the synthesizer can hold: 0-8.
    controls.pushParam(kCategoryParam, Cat());
    return true;
}

bool VX_Program::TurnOn_Arp()
{
    if (!holds(kArpOnByte))
        return false;
    (*Data)[kArpOnByte] = 1;
    return true;
}

} // namespace vx
