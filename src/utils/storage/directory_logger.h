/*
 * Declares a logger for a folder's contents, with its subfolders if asked.
 */
#pragma once

#include <string>

namespace Quillbay::Utils::DirectoryLogger {

void LogDirectoryContents(const std::string& directoryPath, bool recursive);

}  // namespace Quillbay::Utils::DirectoryLogger
