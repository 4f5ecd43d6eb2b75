/*
 * Starts the download in the constructor and finishes in onDownloaded, where a failed request and
 * an undecodable image end alike: no bitmap, but a COMPLETE event.
 */
#include "zq/apis/facebookgraph/ZqFBPictureLoader.h"

#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/net/HttpClient.h"

namespace brenlow {

namespace {

/// Tight, because a score table waits for its pictures.
constexpr HttpLimits kLimits{.milliseconds = 5'000, .bytes = 512 << 10};
constexpr int kMaxSide = 512;

std::string pictureAddress(const std::string& uid) {
    // The base may end with a slash or not. The id is percent-encoded, so a slash or question mark
    // in it cannot change the path.
    const std::string base = runtime().deployment().text("graph_url");
    return concat(base, base.ends_with('/') ? "" : "/", percentEncode(uid),
                  "/picture?type=", ZqFBPictureLoader::PICTURE_TYPE);
}

} // namespace

ZqFBPictureLoader::ZqFBPictureLoader(const std::string& uid) : _url(pictureAddress(uid)) {
    HttpClient::inst().get(
        *this, _url, [this](const HttpResult& result) { onDownloaded(result); }, kLimits);
}

void ZqFBPictureLoader::destroy() {
    _bitmap.reset();
    _url.clear();
}

void ZqFBPictureLoader::onDownloaded(const HttpResult& result) {
    if (result.isOk())
        _bitmap = decodeImage(result.body, kMaxSide);
    if (!_bitmap)
        trace("[ZqFBPictureLoader] No picture: ", result.isOk() ? "Not an image" : result.error);
    // Set before the event, so that listeners already see the loader as complete.
    _isComplete = true;
    dispatchEventWith(Event::COMPLETE);
}

} // namespace brenlow
