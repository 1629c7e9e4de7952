// Reads the system's font configuration and the toolkit's list of fonts in a thread of its
// own while a program starts. The configuration files take about as long to parse as the
// toolkit takes to start, and the window cannot measure its first text before both are read:
// read beside the start, they are ready (or nearly) when the window needs them. Where the
// toolkit does not use the system's font configuration, only the list of fonts is made.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vixo {

class FontConfigurationLoader {
public:
    // Waits for the list when it goes: made after the application object, it goes before it.
    class Listing {
    public:
        explicit Listing(FontConfigurationLoader& loader) : loader_(loader) {}
        ~Listing() { loader_.Wait(); }
        Listing(const Listing&) = delete;
        Listing& operator=(const Listing&) = delete;

    private:
        FontConfigurationLoader& loader_;
    };

    // Starts reading the configuration. Other work of the start is done in the same thread, so
    // that the start keeps one thread beside its own: alsoMeanwhile (work that needs no
    // application object) first, afterwards (work that needs one, or that the window needs
    // only when it is shown) once the fonts are done; not at all if the toolkit never started.
    explicit FontConfigurationLoader(std::function<void()> alsoMeanwhile = {},
                                     std::function<void()> afterwards = {});
    // Waits for the reading to end (the list is not made if the toolkit never started).
    ~FontConfigurationLoader() { Wait(); }
    FontConfigurationLoader(const FontConfigurationLoader&) = delete;
    FontConfigurationLoader& operator=(const FontConfigurationLoader&) = delete;

    // The application object exists: the list of fonts is made now. The toolkit's font
    // database is safe to use from any thread; a text measured meanwhile waits for the list.
    [[nodiscard]] Listing ToolkitStarted();

    // Waits until the reading (and the list, once asked for) is done.
    void Wait();

private:
    // The configuration, and the list once the toolkit has started (false: it never did).
    bool Load();

    std::mutex mutex_;
    std::condition_variable changed_;
    bool decided_ = false;
    bool listFonts_ = false;
    std::thread thread_;
};

}  // namespace vixo
