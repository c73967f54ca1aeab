#pragma once
#include <QString>
#include <QStringList>

// The working copy of the prefix lists that the "Manage dxcc prefix" dialog edits. A list is
// in its comma form: ",TOKEN1,TOKEN2," or ",," when empty.
class PrefixListEditor {
public:
    static constexpr int kTokenLength = 20;

    explicit PrefixListEditor(QStringList lists) : m_lists(std::move(lists)) {}

    // The tokens a list shows: after its first character, each text up to the next comma,
    // until the rest is empty or starts with a comma.
    static QStringList Tokens(const QString& list);
    // The list with the token appended (",," becomes ",TOKEN,").
    static QString WithToken(const QString& list, const QString& token);
    // The list without its index-th token and the comma after it; ",," once none is left.
    static QString WithoutToken(const QString& list, int index);
    // What the operator typed, as a token: upper case, without blanks and commas.
    static QString CleanToken(const QString& text);

    const QStringList& Lists() const { return m_lists; }
    // Replaces every list at once (lists derived from a country file).
    void ReplaceAll(QStringList lists) { m_lists = std::move(lists); }
    QStringList TokensOf(int row) const;
    // False when the row is unknown or the cleaned text is empty.
    bool Add(int row, const QString& text);
    // False when the row or token is unknown.
    bool Remove(int row, int tokenIndex);

private:
    bool ValidRow(int row) const { return row >= 0 && row < m_lists.size(); }
    QStringList m_lists;
};
