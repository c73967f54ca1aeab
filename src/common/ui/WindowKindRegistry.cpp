#include "common/ui/WindowKindRegistry.h"

#include "common/ui/AltLetters.h"

#include <algorithm>

bool LogbookActive(MainFrameHost& host) {
    return host.ActiveLogbook() != nullptr;
}

CDocTemplate& WindowKindRegistry::operator[](int kind) {
    auto [it, made] = m_kinds.try_emplace(kind);
    if (made)
        it->second.info = WindowKindAt(kind);
    return it->second;
}

const CDocTemplate* WindowKindRegistry::Find(int kind) const {
    const auto it = m_kinds.find(kind);
    return it != m_kinds.end() && it->second.IsAvailable() ? &it->second : nullptr;
}

WindowKind WindowKindRegistry::Info(int kind) const {
    const auto it = m_kinds.find(kind);
    return it != m_kinds.end() ? it->second.info : WindowKindAt(kind);
}

QList<int> WindowKindRegistry::Kinds() const {
    QList<int> kinds;
    for (const auto& [kind, tmpl] : m_kinds) {
        if (tmpl.IsAvailable())
            kinds.append(kind);
    }
    return kinds;
}

void WindowKindRegistry::AddMenu(FrameMenu menu) {
    for (const FrameMenu& m : m_menus) {
        if (m.objectName == menu.objectName)
            return; // two subsystems may both put items into one menu
    }
    m_menus.push_back(std::move(menu));
}

void WindowKindRegistry::AddCommand(FrameCommand command) {
    m_commands.push_back(std::move(command));
}

QString WindowKindRegistry::AltLettersInUse() const {
    QString letters;
    auto add = [&letters](QChar letter) {
        if (!letter.isNull() && !letters.contains(letter))
            letters.append(letter);
    };
    for (const auto& [kind, tmpl] : m_kinds) {
        if (!tmpl.IsAvailable())
            continue;
        for (QChar letter : tmpl.altLetters)
            add(letter.toUpper());
    }
    for (const FrameCommand& command : m_commands)
        add(AltKeyLetter(command.key));
    std::sort(letters.begin(), letters.end());
    return letters;
}
