#include "files/DataFileStore.h"

#include "app/AppState.h"
#include "app/IniFiles.h"
#include "app/SettingsStore.h"
#include "files/ProgramFiles.h"

namespace vx::QXR_FileL_Module {

BankSource PreLoad_App(AppState& app, const SettingsStore& store, const FactorySource& factory,
                       ProgramDisplay& display)
{
    const Block data = store.Load_PREFER(App_Module::Data_File_Name(app.VX_ARC));
    static const Block kNoFactory;
    const bool usable = dataSection(data).has_value();
    const Block& factoryData = usable || !factory ? kNoFactory : factory();
    return PreLoad_App(app.EVL_PROG, data, factoryData, display);
}

bool PreSave_App(const AppState& app, const SettingsStore& store)
{
    const Block image = dataFileImage(app.EVL_PROG);
    return store.Save_PREFER(App_Module::Data_File_Name(app.VX_ARC), image);
}

} // namespace vx::QXR_FileL_Module
