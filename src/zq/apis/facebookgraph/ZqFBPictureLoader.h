#pragma once

#include "platform/core/EventDispatcher.h"

namespace brenlow {

struct Bitmap;
struct HttpResult;

/// Downloads one person's square profile picture from the deployment's `graph_url`, starting at once. It
/// raises `Event::COMPLETE` once, whether or not the picture arrived.
class ZqFBPictureLoader : public EventDispatcher {
public:
    static constexpr std::string_view PICTURE_TYPE_SQUARE = "square";
    static constexpr std::string_view PICTURE_TYPE_SMALL = "small";
    static constexpr std::string_view PICTURE_TYPE_NORMAL = "normal";
    static constexpr std::string_view PICTURE_TYPE_LARGE = "large";
    static constexpr std::string_view PICTURE_TYPE = PICTURE_TYPE_SQUARE;

    explicit ZqFBPictureLoader(const std::string& uid);

    const std::string& url() const { return _url; }
    /// Null until the picture has arrived, and after a failure.
    const std::shared_ptr<const Bitmap>& bm() const { return _bitmap; }
    bool loaded() const { return _bitmap != nullptr; }
    bool isComplete() const { return _isComplete; }

    void destroy();

private:
    void onDownloaded(const HttpResult& result);

    std::string _url;
    std::shared_ptr<const Bitmap> _bitmap;
    bool _isComplete = false;
};

} // namespace brenlow
