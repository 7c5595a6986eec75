// Fuzz target for line 14 of the settings, the results location: a folder or a postgresql://
// address. An address is only parsed (never connected to); a folder is settled as at start-up.
#include "results/DataRootSetting.h"
#include "results/store/ServerAddress.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (ServerAddress::isAddress(line)) {
        const ServerAddress address(line);
        if (address.valid() == !address.problem().isEmpty())
            std::abort();
        static_cast<void>(address.hostText());
        static_cast<void>(address.connectOptions());
        return 0;
    }
    const QString exeDir = QStringLiteral("/nonexistent-quentara-program/");
    const DataRootSetting setting = DataRootSetting::settle(line, exeDir);
    if (!setting.dataRoot.endsWith(QLatin1Char('/')))
        std::abort();
    return 0;
}
