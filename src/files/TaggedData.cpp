#include "files/TaggedData.h"

#include <algorithm>

namespace vx::QXR_FileL_Module {

namespace {

// The end tag is looked for from here on, wherever the start tag lies.
constexpr std::size_t kEndTagSearchStart = 14;

// Offset of the first occurrence of `tag` at or after `from`, or data.size().
std::size_t find(std::span<const std::uint8_t> data, std::string_view tag, std::size_t from)
{
    if (tag.empty() || from > data.size())
        return data.size();
    // As text, the search runs on the library's memchr and memcmp.
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    const std::size_t at = text.find(tag, from);
    return at == std::string_view::npos ? data.size() : at;
}

void appendText(Block& out, std::string_view text)
{
    out.insert(out.end(), text.begin(), text.end());
}

bool validRange(std::span<const VX_Program> bank, std::int64_t first, std::int64_t last)
{
    return first >= 0 && first <= last && last < static_cast<std::int64_t>(bank.size())
        && last < kBankProgramCount;
}

} // namespace

std::vector<std::uint8_t> GET_DATA_FROM_FILE(std::string_view startTag, std::string_view endTag,
                                             std::span<const std::uint8_t> data)
{
    const std::size_t s = find(data, startTag, 0);
    if (s == data.size())
        return {};
    const std::size_t e = find(data, endTag, kEndTagSearchStart);
    if (e == data.size())
        return {};
    const std::size_t first = s + startTag.size();
    // An end tag inside or before the start tag gives no section.
    if (e < first)
        return {};
    return std::vector<std::uint8_t>(data.begin() + static_cast<std::ptrdiff_t>(first),
                                     data.begin() + static_cast<std::ptrdiff_t>(e));
}

Block fileRecord(const VX_Program& program)
{
    Block record(kRecordSize, 0);
    if (program.Data) {
        const std::size_t n = std::min(kRecordSize, program.Data->size());
        std::copy_n(program.Data->begin(), n, record.begin());
    }
    return record;
}

Block Collect_Programs(std::span<const VX_Program> bank, std::int64_t first, std::int64_t last)
{
    if (!validRange(bank, first, last))
        return {};
    Block out;
    out.reserve(static_cast<std::size_t>(last - first + 1) * kRecordSize);
    for (std::int64_t n = first; n <= last; ++n) {
        const Block record = fileRecord(bank[static_cast<std::size_t>(n)]);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

Block File_Collect_Programs(std::span<const VX_Program> bank, std::int64_t first, std::int64_t last)
{
    // An empty range (first > last) still gives the four tags, with no record
    // between them; a range that leaves the bank gives nothing.
    if (first <= last && !validRange(bank, first, last))
        return {};
    const bool wholeBank = first <= last && last - first > 100;
    const std::string_view start = wholeBank ? kDataStartTag : kBankStartTag;
    const std::string_view end = wholeBank ? kDataEndTag : kBankEndTag;
    Block image = taggedSection(start, end, Collect_Programs(bank, first, last));
    appendText(image, start);
    appendText(image, end);
    return image;
}

Block taggedSection(std::string_view startTag, std::string_view endTag,
                    std::span<const std::uint8_t> payload)
{
    Block out;
    out.reserve(startTag.size() + payload.size() + endTag.size() + 2 * kTagSize);
    appendText(out, startTag);
    out.insert(out.end(), payload.begin(), payload.end());
    appendText(out, endTag);
    return out;
}

std::vector<Block> splitRecords(std::span<const std::uint8_t> payload)
{
    std::vector<Block> records;
    records.reserve(payload.size() / kRecordSize);
    for (std::size_t at = 0; at + kRecordSize <= payload.size(); at += kRecordSize)
        records.emplace_back(payload.begin() + static_cast<std::ptrdiff_t>(at),
                             payload.begin() + static_cast<std::ptrdiff_t>(at + kRecordSize));
    return records;
}

} // namespace vx::QXR_FileL_Module
