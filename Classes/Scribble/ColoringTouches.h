// The touch handling of the colouring pages: a touch that colours a region is swallowed, and any other
// passes.
#pragma once

namespace velmira {

class ColoringNode;

class ColoringTouches {
public:
    /// When set, touches on the background round the drawing pass too.
    bool getIgnoreOutOfLineframe() const { return ignoresBackground_; }
    void setIgnoreOutOfLineframe(bool ignores) { ignoresBackground_ = ignores; }

protected:
    /// Returns the page, which may be null, now listening.
    template <class Page>
    static Page* listening(Page* page) {
        if (page)
            page->listenOn(*page);
        return page;
    }

private:
    void listenOn(ColoringNode& page);

    bool ignoresBackground_ = false;
};

} // namespace velmira
