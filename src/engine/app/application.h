// Where a host drives the engine: it supplies the surface, the frames and the input, all on the GL thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/input.h"

namespace engine {

// The app's side of the life cycle.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    // Runs the first scene. False ends the application.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

// One finger, in the surface's pixels from its top left.
struct SurfaceTouch {
    int id = 0;
    Point location;
};

class Application {
public:
    using DelegateFactory = std::function<std::unique_ptr<ApplicationDelegate>()>;

    static Application& instance();

    // Call with each new GL context current. The first call takes the size as the design size, makes the delegate
    // and launches it; without a factory or a delegate, an empty scene runs. Later calls have every texture and
    // program made again, and post kCameToForegroundEvent.
    void surfaceCreated(int width, int height, const DelegateFactory& makeDelegate);
    // The design size stays, and is letter-boxed.
    void surfaceResized(int width, int height);

    // One frame, as long as the clock says has passed since the last. The host then swaps its buffers.
    void renderFrame();
    // True once the app has ended the director: the host closes.
    bool hasEnded() const;

    // Tell the delegate, once for each change. The time in between does not count.
    void enterBackground();
    void enterForeground();

    // Moves and ends of a finger that never began are dropped.
    void touch(TouchPhase phase, std::span<const SurfaceTouch> fingers);
    void touch(TouchPhase phase, int id, Point location);
    void keyDown(int key);
    void accelerate(const Acceleration& acceleration);

    // The app cannot go on. The sentence names the file or folder at fault and what to do; it is logged, and the host
    // tells the player and then closes. The first counts. Any thread may call.
    void fail(const std::string& sentence);
    std::optional<std::string> failure() const;

    // Releases the scenes, the delegate, the textures and the waiting tasks. Call before the GL context goes.
    // Afterwards surfaceCreated launches anew.
    void shutDown();

private:
    std::unique_ptr<ApplicationDelegate> delegate_;
    std::map<int, Point> fingers_;  // the last location in view of each finger that is down
    std::optional<int64_t> lastFrameMilliseconds_;
    bool launched_ = false;
    bool inBackground_ = false;
    mutable std::mutex failureMutex_;
    std::optional<std::string> failure_;
};

}  // namespace engine
