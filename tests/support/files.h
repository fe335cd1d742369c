// Whole files read and written for tests, and the real draws beside the
// source tree.
#pragma once

#include "support/records.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>
#include <vector>

inline void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// The lines as a history file holds them, each ended by CR LF.
inline void writeLines(const QString &path, const std::vector<std::string> &lines)
{
    writeFile(path, QByteArray::fromStdString(joinLines(lines)));
}

// The file's bytes; "<missing>" when there is no file to read, so that a
// missing file never passes for an empty one.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

#ifdef LOTO6_DATA_DIR
// A file of the real draws, by name.
inline QByteArray realData(const char *name)
{
    QFile file(QStringLiteral(LOTO6_DATA_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("real draw data missing: %s", qPrintable(file.fileName()));
    }
    return file.readAll();
}

// The oldest real draws, as many as asked for.
inline std::vector<std::string> realLines(std::size_t count)
{
    const auto read = historyFileLines(LOTO6_DATA_DIR "/loto6-real-2097.dat");
    if (!read || read->size() < count) {
        qFatal("the real draws are missing from %s", LOTO6_DATA_DIR);
    }
    return {read->begin(), read->begin() + static_cast<std::ptrdiff_t>(count)};
}
#endif
