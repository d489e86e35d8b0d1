#include "program/ParamCodec.h"

#include <array>

#include "params/ParamTable.h"
#include "program/OscControls.h"
#include "program/VX_Program.h"

namespace vx::ParamCodec {

namespace {

enum class Row : std::uint8_t {
    Plain,       // b / v unchanged
    Signed63,    // signed above 63 when Min < 0
    Signed127,   // signed above 127 when Min < 0
    OscCtrl,     // signed above 63 when the oscillator type says so
    TwoByte,     // vocoder bands: low + 256 * high
    Tempo,       // two bytes like TwoByte, but the high byte is 0 or 1
    Outside,     // a table position outside the record: never touched
};

constexpr Row rowOf(int i)
{
    if (i <= 15 || (i >= 176 && i <= 186) || (i >= 217 && i <= 220))
        return Row::Plain;
    if (i >= kFirstVocoderBandParam && i <= kLastVocoderBandParam)
        return Row::TwoByte;
    if (i == kTempoParam)
        return Row::Tempo;
    if (i >= 222)
        return Row::Signed127;
    if (oscSlotOfCtrlParam(i) >= 0)
        return Row::OscCtrl;
    return Row::Signed63;
}

struct Entry {
    Row row;
    bool signedByte;     // Min < 0
    std::size_t offset;
};

// The codec's view of the table, worked out once.
const std::array<Entry, kValueCount>& entries()
{
    static const std::array<Entry, kValueCount> table = [] {
        std::array<Entry, kValueCount> t{};
        for (std::size_t i = 0; i < kValueCount; ++i) {
            const ParamDescriptor& d = kProgramParams[i];
            const Row row = rowOf(static_cast<int>(i));
            const std::int64_t width = row == Row::TwoByte || row == Row::Tempo ? 2 : 1;
            const bool inside = d.Offset >= 0 && d.Offset + width <= static_cast<std::int64_t>(kRecordSize);
            t[i] = {inside ? row : Row::Outside, d.Min < 0, inside ? static_cast<std::size_t>(d.Offset) : 0};
        }
        return t;
    }();
    return table;
}

std::int64_t decodeOne(std::span<const std::uint8_t> record, std::size_t i, const Entry& e)
{
    const std::int64_t b = record[e.offset];
    switch (e.row) {
    case Row::Outside:
        return 0;
    case Row::Plain:
        return b;
    case Row::Signed63:
        return (e.signedByte && b > 63) ? b - 256 : b;
    case Row::Signed127:
        return (e.signedByte && b > 127) ? b - 256 : b;
    case Row::OscCtrl:
        return (b > 63 && oscCtrlParamIsSigned(static_cast<int>(i), record)) ? b - 256 : b;
    case Row::TwoByte:
    case Row::Tempo:
        return b + 256 * static_cast<std::int64_t>(record[e.offset + 1]);
    }
    return b;
}

std::uint8_t low8(std::int64_t v)
{
    return static_cast<std::uint8_t>(v & 0xFF);
}

void encodeOne(std::span<std::uint8_t> record, const Entry& e, std::int64_t v)
{
    switch (e.row) {
    case Row::Outside:
        return;
    case Row::Plain:
        record[e.offset] = low8(v);
        return;
    case Row::Signed63:
    case Row::Signed127:
        record[e.offset] = low8((e.signedByte && v < 0) ? v + 256 : v);
        return;
    case Row::OscCtrl:
        record[e.offset] = low8(v < 0 ? v + 256 : v);
        return;
    case Row::TwoByte:
        record[e.offset] = low8(v % 256);
        record[e.offset + 1] = low8(v / 256);
        return;
    case Row::Tempo:
        if (v > 255) {
            record[e.offset] = low8(v - 256);
            record[e.offset + 1] = 1;
        } else {
            record[e.offset] = low8(v);
            record[e.offset + 1] = 0;
        }
        return;
    }
}

} // namespace

std::vector<std::int64_t> decodeRecord(std::span<const std::uint8_t> record)
{
    if (record.size() < kRecordSize)
        return {};
    const auto& table = entries();
    std::vector<std::int64_t> values(kValueCount, 0);
    for (std::size_t i = 0; i < kValueCount; ++i)
        values[i] = decodeOne(record, i, table[i]);
    return values;
}

std::int64_t decodeValue(std::span<const std::uint8_t> record, std::int64_t index)
{
    if (index < 0 || index >= static_cast<std::int64_t>(kValueCount) || record.size() < kRecordSize)
        return 0;
    const auto i = static_cast<std::size_t>(index);
    return decodeOne(record, i, entries()[i]);
}

std::vector<std::uint8_t> encodeValues(std::span<const std::int64_t> values)
{
    if (values.size() < kValueCount)
        return {};
    const auto& table = entries();
    std::vector<std::uint8_t> record(kRecordSize, 0);
    for (std::size_t i = 0; i < kValueCount; ++i)
        encodeOne(record, table[i], values[i]);
    return record;
}

bool storeValue(std::span<std::uint8_t> record, std::int64_t index, std::int64_t value)
{
    if (index < 0 || index >= static_cast<std::int64_t>(kValueCount) || record.size() < kRecordSize)
        return false;
    encodeOne(record, entries()[static_cast<std::size_t>(index)], value);
    return true;
}

} // namespace vx::ParamCodec
