// The log's file, kept within a cap whatever a server sends and however long the game runs. When a line would pass
// the cap, the file becomes the one earlier file, in place of the one before, and a new file starts: the two together
// never hold more than twice the cap.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

class LogFile {
public:
    // Of each of the two files.
    static constexpr size_t kCapBytes = size_t{8} << 20;

    // Starts a new file at path, readable by its owner only; the last file becomes the earlier one. Throws
    // std::runtime_error, with one line for the player, when the file cannot be written.
    LogFile(std::string path, std::string earlierPath, size_t capBytes = kCapBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // The line with the time of day before it, and its end.
    static std::string stamped(std::string_view line);

    // Appends a text of whole lines. One thread at a time, as the log calls its sink.
    void write(std::string_view text);

private:
    // Keeps what has been written as the earlier file, or, when that fails, starts the file again from empty.
    void startAnew();
    void append(std::string_view text);

    std::string path_;
    std::string earlierPath_;
    size_t capBytes_;
    int descriptor_ = -1;
    size_t written_ = 0;
    bool toldOfFailure_ = false;
};

}  // namespace desktop
