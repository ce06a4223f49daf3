// The game's host calls as a desktop answers them. Nothing here touches the network.
#pragma once

#include "Loom++.h"
#include "app/Host.h"
#include "render/Bitmap.h"

#include <filesystem>
#include <functional>
#include <iosfwd>

namespace lolly {

class DesktopServices : public Host {
public:
    /// What the services need of the window system.
    struct Desktop {
        std::function<Bitmap()> captureFrame;
        /// False when it could not be opened.
        std::function<bool(const std::string& url)> openUrl;
        std::function<void(const std::string& title, const std::string& message)> showMessageBox;
        std::filesystem::path picturesFolder;
    };

    /// Errors always go to `logStream`; the rest of the log only when `isVerbose`.
    DesktopServices(Desktop desktop, std::ostream& logStream, bool isVerbose);

    std::optional<int> call(const HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& message) override;
    void log(LogLevel level, const std::string& line) override;

private:
    void savePhoto(const std::string& album);
    void openLink(const std::string& url);
    void sayNotAvailable(const std::string& what);

    Desktop desktop;
    std::ostream& logStream;
    bool isVerbose;
};

} // namespace lolly
