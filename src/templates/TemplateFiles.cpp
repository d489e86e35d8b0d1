#include "templates/TemplateFiles.h"

#include <QFileInfo>
#include <QString>

#include "base/Dialogs.h"
#include "state/SettingsStore.h"
#include "files/FileTypes.h"
#include "files/FileManager.h"
#include "library/LibraryFile.h"
#include "templates/Templates_Module.h"

namespace vx {

namespace {

const FileType& templateFileType(std::int64_t kind)
{
    switch (kind) {
    case kArpTemplates: return VX_FileTypes::kVortaluxArpTemplates;
    case kFxTemplates: return VX_FileTypes::kVortaluxFXTemplates;
    case kVocoderTemplates: return VX_FileTypes::kVortaluxVocoderTemplates;
    default: return VX_FileTypes::kVortaluxTimbreTemplates;
    }
}

constexpr std::string_view kUnreadableTemplates = "It cannot be read.";

QString kindText(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

void PreLoad_Templates(Templates_Module& templates, SettingsStore& store)
{
    for (const TemplateKind& kind : kTemplateKinds) {
        if (!store.exists(kind.preferenceFile))
            continue;
        const std::optional<Block> image = readWholeFile(store.filePath(kind.preferenceFile));
        // An empty file holds no templates: an empty collection, nothing to tell.
        if (image && image->empty())
            continue;
        const TemplateFileRead read = image ? templates.Load_Template(kind.code, *image)
                                            : TemplateFileRead{{}, std::string(kUnreadableTemplates)};
        if (!read.ok())
            store.keepAside(kind.preferenceFile,
                            QStringLiteral("The %1 start empty.").arg(kindText(kind.title).toLower()));
    }
}

bool PreSave_Templates(const Templates_Module& templates, const SettingsStore& store)
{
    bool saved = true;
    for (const TemplateKind& kind : kTemplateKinds) {
        if (!templates.collection(kind.code).windowOpened)
            continue;
        saved = store.Save_PREFER(kind.preferenceFile, templates.Save_Templates(kind.code)) && saved;
    }
    return saved;
}

bool Load_Template_As(Templates_Module& templates, std::int64_t kind, File_Manager& files)
{
    const TemplateKind* k = templateKind(kind);
    if (!k)
        return false;
    const std::optional<Block> image = files.File_Load_As(kindText(k->loadTitle), FileFilter{&templateFileType(kind)}, {});
    if (files.FILEMAN_FileName.isEmpty())
        return false; // cancelled
    const TemplateFileRead read =
        image ? templates.Load_Template(kind, *image) : TemplateFileRead{{}, std::string(kUnreadableTemplates)};
    if (!read.ok()) {
        if (MessageBoxes* messages = files.services().notices)
            messages->message(LibraryFile::refusedFileMessage(
                "template file", QFileInfo(files.FILEMAN_FileName).fileName().toStdString(), read.refusal));
        return false;
    }
    if (read.records.empty()) {
        // A collection file without templates: nothing taken, and said so.
        if (MessageBoxes* messages = files.services().notices)
            messages->message(std::string(LibraryFile::kNothingImported));
        return false;
    }
    return true;
}

bool Save_Template_As(const Templates_Module& templates, std::int64_t kind, File_Manager& files,
                      const QString& suggestedName)
{
    const TemplateKind* k = templateKind(kind);
    if (!k)
        return false;
    return files.File_Save_As(templates.Save_Templates(kind), kindText(k->saveTitle),
                              FileFilter{&templateFileType(kind)}, suggestedName);
}

} // namespace vx
