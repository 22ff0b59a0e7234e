#pragma once

#include "kit/core/kit_stream.h"
#include "kit/core/kit_types.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

// The kit's picture base: a picture that draws itself into a rectangle of a canvas and reads and
// writes its own file format through a KitStream. Picture classes are found by file extension in
// the kit's own registry below, never through Qt's image plugins.
class KitGraphic
{
public:
    virtual ~KitGraphic() = default;

    virtual void Draw(QPainter& canvas, const KitRect& rect) = 0;
    virtual void LoadFromStream(KitStream& stream) = 0;
    virtual void SaveToStream(KitStream& stream) = 0;

    virtual bool GetEmpty() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;
    virtual bool GetTransparent() const { return false; }

    // A missing or unreadable file raises EReadError; format errors are the class's own.
    void LoadFromFile(const QString& path);
    // Written whole through a temporary file and a rename, or not at all (EWriteError).
    void SaveToFile(const QString& path);

    // Called after the picture changed (loaded, resized, pixels written).
    std::function<void()> OnChange;

protected:
    void Changed()
    {
        if (OnChange)
            OnChange();
    }
};

// One registered picture class: its extension (without the dot), description and factory.
struct KitGraphicClass
{
    QString extension;
    QString description;
    std::function<std::unique_ptr<KitGraphic>()> create;
};

// Registers a picture class under an extension. Extensions compare without regard to case; an
// extension that is already registered keeps its first class and the call answers false.
bool RegisterKitGraphicClass(const QString& extension, const QString& description,
                             std::function<std::unique_ptr<KitGraphic>()> create);
void UnregisterKitGraphicClass(const QString& extension);
// The class for an extension ("png", ".PNG" or a file name), or nullptr.
const KitGraphicClass* FindKitGraphicClass(const QString& extension_or_file_name);
// A new picture for an extension or file name, or nullptr when no class is registered for it.
std::unique_ptr<KitGraphic> CreateKitGraphic(const QString& extension_or_file_name);
std::vector<KitGraphicClass> KitGraphicClasses();
