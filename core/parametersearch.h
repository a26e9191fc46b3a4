#ifndef PARAMETERSEARCH_H
#define PARAMETERSEARCH_H

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Finds the records (comment block and head, interleaved in texts) whose
// comment or head holds the query, ignoring case.
namespace ParameterSearch {

// The matching records in page order; none for an empty query.
QList<int> matches(const QStringList &texts, const QString &query);

} // namespace ParameterSearch

// The matches of a query in the view showing, the one in sight, and each of
// the two views' match, kept while the user looks at the other view.
class SearchCursor
{
public:
    // A refresh keeps the view's match where it still matches, so that the
    // count goes with the record in sight; a new query starts at the first.
    void find(int view, const QStringList &texts, const QString &query, bool refresh);
    // The one after the current, the first after the last; false when
    // there is none.
    bool next();
    // Fresh lists of the view show their first match.
    void forget(int view);

    // The record of the current match, -1 without one.
    int currentRecord() const;
    int rememberedRecord(int view) const { return remembered.at(view); }
    int count() const { return int(found.size()); }
    // "2 / 5", "no match", or nothing without a query.
    QString countText(bool english) const;

private:
    void remember();

    int view = 0;
    QString query;
    QList<int> found;
    int current = -1;
    std::array<int, 2> remembered{-1, -1};
};

#endif // PARAMETERSEARCH_H
