#include "files/DataFileStore.h"

#include "state/ProgramParts.h"
#include "state/IniFiles.h"
#include "state/SettingsStore.h"
#include "files/ProgramFiles.h"
#include "files/UnsentFile.h"

namespace vx::QXR_FileL_Module {

BankSource PreLoad_App(ProgramParts app, SettingsStore& store, const FactorySource& factory,
                       ProgramDisplay& display)
{
    const std::string_view name = App_Module::Data_File_Name(app.synth.VX_ARC);
    const Block data = store.Load_PREFER(name);
    static const Block kNoFactory;
    const bool usable = dataSection(data).has_value();
    if (!usable && store.exists(name))
        store.keepAside(name, QStringLiteral("The factory programs are loaded in its place."));
    const Block& factoryData = usable || !factory ? kNoFactory : factory();
    return PreLoad_App(app.bank.EVL_PROG, data, factoryData, display);
}

bool PreSave_App(ProgramParts app, const SettingsStore& store)
{
    const std::span<const VX_Program> bank(app.bank.EVL_PROG.data(), std::size_t(kBankProgramCount));
    for (const VX_Program& program : bank) {
        if (!program.hasWholeRecord())
            return false;
    }
    return store.Save_PREFER(App_Module::Data_File_Name(app.synth.VX_ARC), dataFileImage(bank));
}

std::vector<std::int64_t> PreLoad_Unsent(bool arc, SettingsStore& store)
{
    const std::string_view name = App_Module::Unsent_File_Name(arc);
    if (!store.exists(name))
        return {};
    const auto bytes = readWholeFile(store.filePath(name));
    const auto locations = bytes ? parseUnsentPrograms(*bytes) : std::nullopt;
    if (locations)
        return *locations;
    store.keepAside(name, QStringLiteral("No program of the bank is marked as missing from the synthesizer: if it "
                                         "may lack some, send them with TRANSMIT."));
    return {};
}

bool PreSave_Unsent(bool arc, std::span<const std::int64_t> locations, const SettingsStore& store,
                    const SaveTelling& telling)
{
    const std::string_view name = App_Module::Unsent_File_Name(arc);
    if (locations.empty() && !store.exists(name))
        return true;
    return store.Save_PREFER(name, formatUnsentPrograms(locations), telling);
}

} // namespace vx::QXR_FileL_Module
