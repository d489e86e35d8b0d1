#pragma once
// The phantom banks window's bar "Menu_Phantom": File, Edit and MIDI.
//
// The three arrays of device-bank items (load from, export to a file, send
// to) are named "<array><n>" (n 0-2) and built with the text "Untitled"; the
// window gives them their texts from the device banks' short names when it
// opens (phantomArrayText).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "menus/MenuItems.h"

namespace vx {

std::span<const MenuItemDef> MenuPhantomItems();

namespace MenuPhantomNames {
inline constexpr std::string_view kLoadFromBank = "UserBankBank";   // File > Load Banks From > Bank ...
inline constexpr std::string_view kExportBank = "ExportBankSyx";    // File > Export Bank as SysEx File > Bank ...
inline constexpr std::string_view kSendToBank = "DumptoUserBank";   // MIDI > Send to Bank ...
inline constexpr std::string_view kClose = "FileClose";

// The items shown only while the phantom-bank panel is (the factory panel
// hides them; the submenu holder hides its whole submenu).
inline constexpr std::array<std::string_view, 10> kPhantomPanelOnly{
    "EditPaste",          "EditClearBank",           "sepMenu0",
    "sepMenu1",           "FileLoadBankFrom",        "FileLoadBankCollectionFile",
    "FileSaveBankCollectionFile", "EditNewCollection", "EditAddCurrentProgram",
    "EditAddIntializedbank"};
} // namespace MenuPhantomNames

// The item name of entry n (0-2) of an array ("UserBankBank" 1 -> "UserBankBank1").
std::string phantomArrayItem(std::string_view array, std::int64_t n);

// The text an array item shows for device bank n, from the bank's short name
// ("ROM 001-100"): "Bank ROM 001-100", and "Send to Bank ROM 001-100" for the
// MIDI menu's items.
std::string phantomArrayText(std::string_view array, std::string_view bankShortName);

} // namespace vx
