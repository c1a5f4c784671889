#pragma once

namespace vantrel::detail {

enum class Display { none, desktop };

/// The toolkit allows one application object in a process, and needs it for fonts, picture formats
/// and widgets. The first call makes it.
void ensureApplication(Display display = Display::none);
/// Ends it in good order, which the web engine insists on. No stage may be left.
void endApplication();

} // namespace vantrel::detail
