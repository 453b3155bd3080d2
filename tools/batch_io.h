// The batch tool's standard input and output: lines read in blocks, answers written in blocks,
// either side possibly non-blocking.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace gear::batch {

// Standard input could not be read or standard output written: the tool stops there.
struct IoFailed {
    std::string what;
};

// Waits until `fd` is ready for `events`; a descriptor set non-blocking by whoever opened the
// pipe says EAGAIN instead of waiting.
inline void waitFor(int fd, short events)
{
    pollfd wanted{fd, events, 0};
    while (::poll(&wanted, 1, -1) < 0 && errno == EINTR) {
    }
}

// The answers, appended to one buffer. Written to a file descriptor in large blocks, or kept for
// answerLine. Once an answer is being written nothing is allocated any more: a long text goes out
// in pieces.
class Output {
public:
    static constexpr std::size_t flushSize = 64 * 1024;

    explicit Output(int fd) : fd_(fd), buffer_(flushSize * 2) {}

    void put(char c)
    {
        if (size_ == buffer_.size()) grow(1);
        buffer_[size_++] = c;
        if (size_ >= flushSize) spill();
    }
    void put(std::string_view text)
    {
        if (size_ + text.size() < flushSize) {  // most pieces: one copy
            std::memcpy(buffer_.data() + size_, text.data(), text.size());
            size_ += text.size();
            return;
        }
        while (!text.empty()) {
            if (fd_ < 0) grow(text.size());
            const std::size_t take = std::min(buffer_.size() - size_, text.size());
            std::memcpy(buffer_.data() + size_, text.data(), take);
            size_ += take;
            text.remove_prefix(take);
            if (size_ >= flushSize) spill();
        }
    }

    // A JSON string of a box text or a name, escaped as the answers have always escaped them.
    void putString(std::string_view text)
    {
        if (text.size() < 64 && size_ + text.size() + 2 < flushSize && plain(text)) {
            char* to = buffer_.data() + size_;
            to[0] = '"';
            std::memcpy(to + 1, text.data(), text.size());
            to[text.size() + 1] = '"';
            size_ += text.size() + 2;
            return;
        }
        put('"');
        std::size_t plain = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!needsEscape(text[i])) continue;
            put(text.substr(plain, i - plain));
            plain = i + 1;
            putEscape(text[i], false);
        }
        put(text.substr(plain));
        put('"');
    }

    // {"error": "line N: what"}, escaped as a JSON library writes a message.
    void putRefusal(long long lineNumber, std::string_view what)
    {
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), lineNumber).ptr;
        put(R"({"error":"line )");
        put(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
        put(": ");
        for (const char c : what) {
            if (needsEscape(c)) {
                putEscape(c, true);
            } else {
                put(c);
            }
        }
        put("\"}\n");
    }

    // Writes out everything held.
    void flush()
    {
        if (fd_ < 0) return;
        std::size_t done = 0;
        while (done < size_) {
            const ssize_t written = ::write(fd_, buffer_.data() + done, size_ - done);
            if (written < 0) {
                const int error = errno;
                if (error == EINTR) continue;
                if (error == EAGAIN || error == EWOULDBLOCK) {
                    waitFor(fd_, POLLOUT);
                    continue;
                }
                std::memmove(buffer_.data(), buffer_.data() + done, size_ - done);
                size_ -= done;
                throw IoFailed{std::string("cannot write the answers: ") + std::strerror(error)};
            }
            done += static_cast<std::size_t>(written);
        }
        size_ = 0;
        ++flushes_;
    }

    std::string take() { return std::string(buffer_.data(), size_); }

    // What is held; an answer that fails half-written is taken back (only a buffer that is never
    // written out grows while an answer is written).
    struct Mark {
        std::size_t size, flushes;
    };
    Mark held() const { return {size_, flushes_}; }
    void takeBack(Mark mark)
    {
        if (mark.flushes == flushes_ && mark.size <= size_) size_ = mark.size;
    }

private:
    // Whether no byte of `text` needs an escape.
    static bool needsEscape(char c) { return escapedBytes[static_cast<unsigned char>(c)]; }
    // One escaped character. The answers have always written a backspace and a form feed as
    // \u0008 and \u000c, a JSON library's messages as \b and \f.
    void putEscape(char c, bool shortBackspaceAndFormFeed)
    {
        switch (c) {
        case '"':
            return put("\\\"");
        case '\\':
            return put("\\\\");
        case '\n':
            return put("\\n");
        case '\r':
            return put("\\r");
        case '\t':
            return put("\\t");
        case '\b':
            if (shortBackspaceAndFormFeed) return put("\\b");
            break;
        case '\f':
            if (shortBackspaceAndFormFeed) return put("\\f");
            break;
        default:
            break;
        }
        static constexpr char hex[] = "0123456789abcdef";
        const auto byte = static_cast<unsigned char>(c);
        const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
        put(std::string_view(escape, sizeof escape));
    }

    static bool plain(std::string_view text)
    {
        bool plain = true;
        for (const char c : text) plain &= !needsEscape(c);
        return plain;
    }
    static constexpr auto escapedBytes = [] {
        std::array<bool, 256> escaped{};
        for (std::size_t byte = 0; byte < 0x20; ++byte) escaped[byte] = true;
        escaped['"'] = escaped['\\'] = true;
        return escaped;
    }();
    void spill()
    {
        if (fd_ >= 0) flush();
    }
    // Only a buffer kept for answerLine grows.
    void grow(std::size_t more)
    {
        if (fd_ >= 0 || size_ + more <= buffer_.size()) return;
        buffer_.resize(std::max(buffer_.size() * 2, size_ + more));
    }

    int fd_;
    std::vector<char> buffer_;
    std::size_t size_ = 0;
    std::size_t flushes_ = 0;
};

// Standard input, line by line, in blocks; a line longer than the limit is skipped, not kept.
class Input {
public:
    Input(int fd, std::size_t maxLineBytes) : fd_(fd), maxLineBytes_(maxLineBytes) {}

    enum class Got { Line, TooLong, NoMemory, End };

    // The next line, without its line feed or a carriage return before it, in `view`: in the block
    // read when it is whole there, else gathered in `line`. Its length in `length`, the carriage
    // return not counted.
    Got next(std::string_view& view, std::string& line, std::size_t& length, Output& output, long long lineNumber)
    {
        if (begin_ < end_) {
            const char* from = block_.data() + begin_;
            if (const void* feed = std::memchr(from, '\n', end_ - begin_)) {
                length = static_cast<std::size_t>(static_cast<const char*>(feed) - from);
                begin_ += length + 1;
                if (length > 0 && from[length - 1] == '\r') --length;
                if (length > maxLineBytes_) return Got::TooLong;
                view = std::string_view(from, length);
                return Got::Line;
            }
        }
        const Got got = gather(line, length, output, lineNumber);
        view = line;
        return got;
    }

private:
    Got gather(std::string& line, std::size_t& length, Output& output, long long lineNumber)
    {
        line.clear();
        length = 0;
        bool keeping = true, noMemory = false, any = false, lastCr = false;
        // One byte past the limit may be held: a carriage return before the line feed does not count.
        const std::size_t hold = maxLineBytes_ == SIZE_MAX ? SIZE_MAX : maxLineBytes_ + 1;
        for (;;) {
            if (begin_ == end_ && !fill(output, lineNumber)) break;
            any = true;
            const char* from = block_.data() + begin_;
            const void* feed = std::memchr(from, '\n', end_ - begin_);
            const std::size_t take =
                feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - from) : end_ - begin_;
            length += take;
            if (take > 0) lastCr = from[take - 1] == '\r';
            if (keeping && length > hold) {
                keeping = false;
                std::string().swap(line);
            }
            if (keeping) {
                try {
                    line.append(from, take);
                } catch (const std::bad_alloc&) {
                    keeping = false;
                    noMemory = true;
                    std::string().swap(line);
                }
            }
            begin_ += take;
            if (feed) {
                ++begin_;
                break;
            }
        }
        if (!any) return Got::End;
        if (lastCr) --length;
        if (noMemory) return Got::NoMemory;
        if (!keeping || length > maxLineBytes_) {
            std::string().swap(line);
            return Got::TooLong;
        }
        if (lastCr) line.pop_back();
        return Got::Line;
    }

    bool ready() const
    {
        pollfd wanted{fd_, POLLIN, 0};
        return ::poll(&wanted, 1, 0) > 0;
    }

    // Reads the next block; false at the end of the input. Flushes the answers first when nothing
    // is ready, so that a script waiting for an answer gets it.
    bool fill(Output& output, long long lineNumber)
    {
        if (!ready()) output.flush();
        for (;;) {
            const ssize_t got = ::read(fd_, block_.data(), block_.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                output.flush();
                waitFor(fd_, POLLIN);
                continue;
            }
            if (got < 0) {
                throw IoFailed{"cannot read line " + std::to_string(lineNumber) + ": " + std::strerror(errno)};
            }
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
            return got > 0;
        }
    }

    int fd_;
    std::size_t maxLineBytes_;
    std::array<char, 64 * 1024> block_{};
    std::size_t begin_ = 0, end_ = 0;
};

}  // namespace gear::batch
