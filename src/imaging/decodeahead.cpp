// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/decodeahead.h"

#include "imaging/picturecache.h"
#include "imaging/picturefile.h"

#include <QHash>
#include <QSet>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace beltsizer {

namespace {

// Pictures decoded ahead, by file path, on a thread that lives while there are some to
// decode.
class DecodingAhead {
public:
    static DecodingAhead& instance() {
        static DecodingAhead decoding;
        return decoding;
    }
    DecodingAhead(const DecodingAhead&) = delete;
    DecodingAhead& operator=(const DecodingAhead&) = delete;

    void add(const QString& path) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (wanted_.contains(path))
            return;
        wanted_.insert(path);
        queue_.push_back(path);
        if (!running_) {
            if (worker_.joinable())
                worker_.join(); // it has finished its queue and is ending
            running_ = true;
            worker_ = std::thread([this] { run(); });
        }
    }

    // The picture decoded ahead for `path`, once it is ready; nothing when it was never
    // asked for (or has been taken).
    std::optional<QImage> take(const QString& path) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!wanted_.contains(path))
            return std::nullopt;
        ready_.wait(lock, [&] { return decoded_.contains(path); });
        wanted_.remove(path);
        return decoded_.take(path);
    }

private:
    DecodingAhead() = default;
    ~DecodingAhead() {
        if (worker_.joinable())
            worker_.join();
    }

    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!queue_.empty()) {
            const QString path = queue_.front();
            queue_.pop_front();
            lock.unlock();
            QImage image = decodePictureFile(path);
            lock.lock();
            decoded_.insert(path, std::move(image));
            ready_.notify_all();
        }
        running_ = false;
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<QString> queue_;
    QSet<QString> wanted_; // queued, being decoded or decoded, and not yet taken
    QHash<QString, QImage> decoded_;
    bool running_ = false;
    std::thread worker_;
};

int aheadScopes = 0;

} // namespace

DecodeAhead::DecodeAhead() {
    ++aheadScopes;
}

DecodeAhead::~DecodeAhead() {
    --aheadScopes;
}

void pictureWanted(const QString& resourcePath) {
    if (aheadScopes <= 0 || resourcePath.isEmpty())
        return;
    const QString path = screenFile(resourcePath).path;
    if (pictureCached(path))
        return;
    DecodingAhead::instance().add(path);
}

std::optional<QImage> takeDecodedAhead(const QString& path) {
    return DecodingAhead::instance().take(path);
}

} // namespace beltsizer
