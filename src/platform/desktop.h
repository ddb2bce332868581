#pragma once

#include <QString>

namespace Corvane::Desktop {

void CopyToClipboard(const QString& text);

/// Opens an http or https address in the browser. Any other is logged and refused: it could start a local program.
bool OpenInBrowser(const QString& address);

}  // namespace Corvane::Desktop
