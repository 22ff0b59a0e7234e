#pragma once

#include "kit/core/kit_types.h"

// What a face controller asks its clients. A control implements the interfaces it can answer;
// the face controller finds them with dynamic_cast, and a missing interface answers false (the
// colour: clBackground).

// Every client: its focus, hover, own transparency and themed look, whether it is enabled and its
// own colour. The last two hooks tell the controller to leave a client alone while it is being
// built or destroyed.
class IKitFaceControllerClient
{
public:
    virtual ~IKitFaceControllerClient() = default;

    virtual bool Focused() const = 0;
    virtual bool MouseAbove() const = 0;
    virtual bool Transparent() const = 0;
    virtual bool CtlXP() const = 0;
    virtual bool Enabled() const = 0;
    virtual KitColor Color() const = 0;
    virtual bool FaceClientLoading() const { return false; }
    virtual bool FaceClientDestroying() const { return false; }
};

// A client that can be pressed.
class IKitPressableClient
{
public:
    virtual ~IKitPressableClient() = default;
    virtual bool Down() const = 0;
};

// A client that edits data.
class IKitEditableClient
{
public:
    virtual ~IKitEditableClient() = default;
    virtual bool Modified() const = 0;
    virtual bool ReadOnly() const = 0;
    virtual bool WrongData() const = 0;
};
