// Command-line arguments as the system gave them. An argument is bytes; file
// names need not be UTF-8. Each argument becomes a QString that keeps every
// byte: valid UTF-8 as the characters it encodes, any other byte b as the lone
// surrogate U+DC00 + b (the "surrogate escape"), which no real text holds. A
// file name taken back from such a QString is the original bytes again.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

namespace loto6 {

QString argumentFromBytes(const char *bytes);
QStringList argumentsFromBytes(int argc, char **argv);

// The bytes of an argument made by argumentFromBytes (or any QString) as a path.
std::filesystem::path pathFromArgument(const QString &argument);

// A path for a message: its bytes as UTF-8, anything else shown as U+FFFD.
QString shownPath(const std::filesystem::path &path);

} // namespace loto6
