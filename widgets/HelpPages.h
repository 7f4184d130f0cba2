#pragma once

namespace huedora {

// The help window's pages that other windows open it on, by what they tell
// of; the help window implements it, and a window's F1 asks for its page.
class HelpPages {
public:
    enum class Topic {
        Introduction,
        // The contrast window and Fix All.
        Contrast,
    };
    // Shows the page of the topic, scrolled to where it begins.
    virtual void showTopic(Topic topic) = 0;

protected:
    HelpPages() = default;
    ~HelpPages() = default;
    HelpPages(const HelpPages &) = default;
    HelpPages &operator=(const HelpPages &) = default;
};

} // namespace huedora
