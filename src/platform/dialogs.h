#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvel {

struct Dialog {
    struct Choice {
        std::string label;
        std::function<void()> action;
    };
    /// A line of a two-column table under the text.
    struct Row {
        std::string label;
        std::string value;
        bool isDimmed = false;
    };
    struct Table {
        std::string heading;
        std::vector<Row> rows;
    };

    std::string title;
    std::string text;
    std::vector<Table> tables;
    /// Never empty. The back key picks the last one.
    std::vector<Choice> choices;
};

/// Modal dialogs over everything else, one at a time in the order they were asked for.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void show(Dialog dialog) = 0;

    void confirm(std::string title, std::string text, std::string button,
                 std::function<void()> onDismissed = {}) {
        show({.title = std::move(title),
              .text = std::move(text),
              .choices = {{std::move(button), std::move(onDismissed)}}});
    }

    void ask(std::string title, std::string text, std::string yes, std::string no,
             std::function<void()> onYes) {
        show({.title = std::move(title),
              .text = std::move(text),
              .choices = {{std::move(yes), std::move(onYes)}, {std::move(no)}}});
    }
};

}  // namespace quorvel
