#pragma once

#include <QObject>
#include <QString>

// A control that takes text line by line (the kit's list boxes).
class IKitLineList
{
public:
    virtual ~IKitLineList() = default;
    // Adds text as a new row unless it is empty.
    virtual void AddLine(const QString& text) = 0;
    // The last row; empty when there is none.
    virtual QString GetLastLine() const = 0;
};

#define IKitLineList_iid "{478074FE-C452-4D31-AA2C-2BEF27D304C9}"
Q_DECLARE_INTERFACE(IKitLineList, IKitLineList_iid)
