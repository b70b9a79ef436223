#pragma once

class WebView;

// What a web view tells of its loads.
class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;
    virtual void webViewDidFinishLoad(WebView* webView) {}
    // The page could not be loaded (or was refused).
    virtual void didFailLoad(WebView* webView) {}
};
