#pragma once

#include "settings/ini_file.hpp"

#include <QString>

namespace tarvolin::app {

// Runs a write to the settings file. A write that fails hands its message, the one the user
// reads, to `report`; the file keeps what it held, since every write replaces it whole.
// Returns whether the write went through.
template <typename Write, typename Report>
bool writeSettingsOrReport(Write&& write, Report&& report) {
    try {
        write();
        return true;
    } catch (const settings::WriteError& error) {
        report(QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace tarvolin::app
