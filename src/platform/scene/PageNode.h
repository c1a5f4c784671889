#pragma once

#include <string>

#include "platform/scene/NativeNode.h"

class QUrl;

namespace vantrel::detail {

class WebPage;

/// A web page. The engine that shows it is a plug-in, loaded when the first page is.
class PageNode : public NativeNode {
public:
    PageNode(StageCore& stage, Size size) : NativeNode(stage, NodeKind::page, size) {}

    void load(const std::string& url);
    void loadResource(const std::string& path);
    /// What was last asked for: an address, or a path in the resource folder.
    const std::string& url() const { return url_; }
    /// For screenshots: runs the toolkit until the page has been drawn, or for a few seconds.
    void awaitLoading();

    std::string language;

private:
    void show(const QUrl& address);
    void rescale(double scale) override;

    std::string url_;
    /// The widget's other face.
    WebPage* page = nullptr;
};

} // namespace vantrel::detail
