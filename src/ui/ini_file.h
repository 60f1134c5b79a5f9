#pragma once

#include <string>

// The settings file: a Windows INI file read and written through the private profile functions.
class TIniFile {
 public:
  explicit TIniFile(std::string fileName);

  const std::string& FileName() const { return fileName_; }

  // The value of the key, or defaultValue when the file, the section or the key is missing.
  // A key present with an empty value gives the empty string. At most 2047 characters are read.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;

  // Writes the value through to the file at once (the system writes the file before the call returns);
  // raises Exception when the file cannot be written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

 private:
  std::string fileName_;
};
