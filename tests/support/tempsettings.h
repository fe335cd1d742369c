// The program's settings (QSettings) kept in a temporary folder for the whole
// test run, so that no test writes into the user's own settings.
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

inline void keepSettingsInATemporaryFolder()
{
    static const QTemporaryDir folder;
    if (!folder.isValid()) {
        qFatal("no temporary folder for the settings");
    }
    QStandardPaths::setTestModeEnabled(true);
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(QSettings::IniFormat, scope, folder.path());
        QSettings::setPath(QSettings::NativeFormat, scope, folder.path());
    }
}
