#include "files/DataFileStore.h"

#include "state/ProgramParts.h"
#include "state/IniFiles.h"
#include "state/SettingsStore.h"
#include "files/ProgramFiles.h"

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

} // namespace vx::QXR_FileL_Module
