#include "templates/Templates_Module.h"

#include <algorithm>

#include "library/LibraryFile.h"

namespace vx {

namespace {

constexpr std::size_t kTemplateTagSize = 13;

} // namespace

int templateKindIndex(std::int64_t code)
{
    for (std::size_t i = 0; i < kTemplateKinds.size(); ++i)
        if (kTemplateKinds[i].code == code)
            return static_cast<int>(i);
    return -1;
}

const TemplateKind* templateKind(std::int64_t code)
{
    const int i = templateKindIndex(code);
    return i < 0 ? nullptr : &kTemplateKinds[static_cast<std::size_t>(i)];
}

TemplateFileRead readTemplateFile(const TemplateKind& kind, std::span<const std::uint8_t> image)
{
    TemplateFileRead read;
    if (image.empty()) {
        read.refusal = "It is empty.";
        return read;
    }
    // Read as the library reads its files: whole records between the tags,
    // the end tag on their grid; bytes before the start tag or after the end
    // tag are not the collection's and are passed over.
    const LibraryFile::GridRecords at = LibraryFile::findGridRecords(image, kind.startTag, kind.endTag);
    if (at.start == std::string_view::npos) {
        // Another kind's file is the likeliest mistake: name it.
        for (const TemplateKind& other : kTemplateKinds)
            if (other.code != kind.code && LibraryFile::findGridRecords(image, other.startTag, other.endTag).found()) {
                read.refusal = "It holds " + std::string(other.title) + ", not " + std::string(kind.title) + ".";
                return read;
            }
        read.refusal = "It is not a file of " + std::string(kind.title) + ".";
        return read;
    }
    if (!at.found()) {
        read.refusal = "It is damaged: its templates are cut short, or have bytes missing or added.";
        return read;
    }
    const std::size_t n = at.records.size() / kRecordSize;
    read.records.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto record = at.records.subspan(i * kRecordSize, kRecordSize);
        read.records.emplace_back(record.begin(), record.end());
    }
    return read;
}

std::vector<TemplateSend> templateSends(const TemplateKind& kind, const VX_Program& tmpl)
{
    std::vector<TemplateSend> sends;
    if (kind.firstParam < 0 || !tmpl.hasWholeRecord())
        return sends;
    const std::vector<std::int64_t> values = tmpl.VX_Decode();
    if (values.size() <= static_cast<std::size_t>(kind.lastParam))
        return sends;
    sends.reserve(static_cast<std::size_t>(kind.lastParam - kind.firstParam + 1));
    for (std::int64_t p = kind.firstParam; p <= kind.lastParam; ++p)
        sends.push_back({p, p == kind.forcedOn ? 1 : values[static_cast<std::size_t>(p)]});
    return sends;
}

bool applyTimbreTemplate(const VX_Program& tmpl, std::int64_t from, std::int64_t to, VX_Program& edit)
{
    if (!tmpl.hasWholeRecord() || !edit.hasWholeRecord())
        return false;
    return edit.Change_Timbre(to, tmpl.Pull_Timbre(from));
}

Templates_Module::Collection& Templates_Module::collection(std::int64_t kind)
{
    return m_collections[static_cast<std::size_t>(std::max(0, templateKindIndex(kind)))];
}

const Templates_Module::Collection& Templates_Module::collection(std::int64_t kind) const
{
    return m_collections[static_cast<std::size_t>(std::max(0, templateKindIndex(kind)))];
}

std::int64_t Templates_Module::count(std::int64_t kind) const
{
    return static_cast<std::int64_t>(collection(kind).templates.size());
}

void Templates_Module::Template_Add(std::int64_t kind, std::span<const std::uint8_t> record)
{
    VX_Program program;
    program.SetData(record);
    collection(kind).templates.push_back(std::move(program));
}

void Templates_Module::Template_Delete(std::int64_t kind, std::int64_t index)
{
    auto& templates = collection(kind).templates;
    if (index < 0 || index >= static_cast<std::int64_t>(templates.size()))
        return;
    templates.erase(templates.begin() + static_cast<std::ptrdiff_t>(index));
}

void Templates_Module::Template_Reset(std::int64_t kind)
{
    collection(kind).templates.clear();
}

Block Templates_Module::Save_Templates(std::int64_t kind) const
{
    const TemplateKind& k = kTemplateKinds[static_cast<std::size_t>(std::max(0, templateKindIndex(kind)))];
    const auto& templates = collection(kind).templates;
    Block image;
    image.reserve(2 * kTemplateTagSize + templates.size() * kRecordSize);
    image.insert(image.end(), k.startTag.begin(), k.startTag.end());
    for (const VX_Program& t : templates) {
        // Every record is written at exactly 316 bytes, so one odd record
        // cannot shift those behind it.
        Block record = t.GetData();
        record.resize(kRecordSize, 0);
        image.insert(image.end(), record.begin(), record.end());
    }
    image.insert(image.end(), k.endTag.begin(), k.endTag.end());
    return image;
}

TemplateFileRead Templates_Module::Load_Template(std::int64_t kind, std::span<const std::uint8_t> image)
{
    const TemplateKind* k = templateKind(kind);
    if (!k)
        return {{}, "Unknown kind of templates."};
    TemplateFileRead read = readTemplateFile(*k, image);
    if (!read.ok())
        return read;
    auto& templates = collection(kind).templates;
    templates.reserve(templates.size() + read.records.size());
    for (const Block& record : read.records)
        Template_Add(kind, record);
    return read;
}

} // namespace vx
