#pragma once

#include "library/external_content_manager.h"
#include "library_list_model.h"

struct ExternalContentRow {
    ExternalContent content;
    // The id and how many earlier contents share it.
    QString identity;

    bool operator==(const ExternalContentRow &other) const = default;
};

// The user's own contents in stored order, as tiles in the look of their kind: id, title, type, path,
// badge, icon, startColor, endColor.
class ExternalContentsModel : public LibraryRowsModel<ExternalContentRow> {
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        TypeRole,
        PathRole,
        BadgeRole,
        IconRole,
        StartColorRole,
        EndColorRole
    };
    Q_ENUM(Role)

    explicit ExternalContentsModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setContents(const QList<ExternalContent> &contents);
};
