// Reads the system's font configuration in a thread of its own while a program starts. Its
// files take about as long to parse as the toolkit takes to start, and the window cannot
// measure its first text before they are read: read beside the start, they are ready when the
// window needs them. Where the toolkit does not use the system's font configuration, nothing
// is done.
#pragma once

#include <thread>

namespace vixo {

class FontConfigurationLoader {
public:
    // Starts reading.
    FontConfigurationLoader();
    // Waits for the reading to end.
    ~FontConfigurationLoader();
    FontConfigurationLoader(const FontConfigurationLoader&) = delete;
    FontConfigurationLoader& operator=(const FontConfigurationLoader&) = delete;

    // Waits until the configuration is read: the toolkit then finds it ready instead of
    // reading it a second time. Returns at once when it is.
    void Wait();

private:
    std::thread thread_;
};

}  // namespace vixo
