#pragma once

#include <QUrl>

class QWidget;

namespace vantrel::detail {

inline constexpr const char* webPluginFile = "vantrel-web.so";
inline constexpr const char* webPluginEntry = "vantrelMakeWebPage";

inline bool isWebAddress(const QUrl& address) {
    return address.scheme() == "http" || address.scheme() == "https";
}

/// What the game needs of the web engine. The engine would add 100 ms and 85 MB to every start, so
/// it lives in a plug-in. A page is destroyed with its widget.
class WebPage {
public:
    virtual QWidget* asWidget() = 0;
    virtual void open(const QUrl& address, const QString& language) = 0;
    virtual void setScale(double pixelsPerPoint) = 0;
    virtual bool isLoading() const = 0;

protected:
    ~WebPage() = default;
};

extern "C" Q_DECL_EXPORT WebPage* vantrelMakeWebPage(QWidget* parent);

} // namespace vantrel::detail
