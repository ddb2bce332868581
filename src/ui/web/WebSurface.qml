import QtQuick
import QtWebEngine
import Corvane.Ui

// The only file that imports the web engine, which therefore starts when this is first made.
WebEngineView {
    id: view

    required property WebPage page
    // The page is drawn in the window's own pixels, or the canvas's scaling would blur its text.
    readonly property real canvasScale: UiBridge.pixelScale / Screen.devicePixelRatio

    objectName: "webSurface"
    z: -1
    width: Math.ceil(page.width * canvasScale)
    height: Math.ceil(page.height * canvasScale)
    scale: 1 / canvasScale
    transformOrigin: Item.TopLeft
    backgroundColor: page.transparent ? "transparent" : "white"
    settings.errorPageEnabled: false
    settings.focusOnNavigationEnabled: true
    // So that a message reaches onNavigationRequested, which lets no unknown scheme pass.
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

    onNavigationRequested: request => page.AllowNavigation(request.url, request.isMainFrame, url) ? request.accept() : request.reject()
    onNewWindowRequested: request => {
        if (request.userInitiated)
            url = request.requestedUrl
    }
    onLoadingChanged: load => {
        if (load.status === WebEngineView.LoadStartedStatus)
            page.NoteStarted(load.url)
        else if (load.status === WebEngineView.LoadSucceededStatus)
            runJavaScript(page.NoteLoaded(load.url), () => page?.NoteBridgeReady())
        else
            page.NoteFailed(load.errorString, load.status === WebEngineView.LoadStoppedStatus)
    }
    onRenderProcessTerminated: page.NoteFailed("The page's process has ended", false)
    onContextMenuRequested: request => request.accepted = true
    // Left unhandled, a page's console would end up in our log, with whatever secrets it prints.
    onJavaScriptConsoleMessage: {}
}
