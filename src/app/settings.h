#pragma once

// Where config.ini, in the program folder, keeps the program's settings.
inline constexpr char kSettingsSection[] = "plotwright";
// The code of the language loaded last, and the one used before any is remembered.
inline constexpr char kLanguageKey[] = "lang";
constexpr wchar_t kDefaultLanguage[] = L"ru";
// The password passed to the converter when the password box is empty. Users change it by
// adding the key to config.ini; the program never writes it.
inline constexpr char kPasswordKey[] = "password";
inline constexpr char kBuiltInPassword[] = "Zq";
