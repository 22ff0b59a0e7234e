/*
 * Checks the effect caption's settings: its defaults, which setters raise OnChange, how angles
 * wrap by 360, and how Assign copies between the effect caption and its plain 3-D base. A lambda
 * counts the notifications. The counts show that a setter given the value already held stays
 * silent, and that Assign notifies only once.
 */
#include "kit/paint/kit_3d_caption.h"

#include <gtest/gtest.h>

TEST(KitCaptionSettings, DefaultsAndNotifications)
{
    TKitFxCaption caption;
    EXPECT_EQ(caption.Style(), Kit::tdNone);
    EXPECT_EQ(caption.LightColor(), static_cast<KitColor>(0xFF000014));
    EXPECT_EQ(caption.ShadowColor(), static_cast<KitColor>(0xFF000010));
    EXPECT_EQ(caption.LightDepth(), 1);
    EXPECT_EQ(caption.ShadowDepth(), 1);
    EXPECT_EQ(caption.Orientation(), Kit::toTopLeft);
    EXPECT_EQ(caption.DisabledStyle(), Kit::dsAuto);
    EXPECT_EQ(caption.Tracing(), 0);
    EXPECT_EQ(caption.Angle(), 0);

    int changes = 0;
    caption.OnChange = [&](QObject*) { ++changes; };
    caption.SetStyle(Kit::tdNone);
    caption.SetLightDepth(1);
    // Index 1 addresses the shadow and index 0 the light, as SetDepth and SetColor below show, so
    // setting the current shadow colour again leaves the count at 0.
    caption.SetColor(1, caption.ShadowColor());
    EXPECT_EQ(changes, 0);
    caption.SetDepth(1, 3);
    caption.SetColor(0, 0x123456);
    EXPECT_EQ(caption.ShadowDepth(), 3);
    EXPECT_EQ(caption.LightColor(), 0x123456);
    EXPECT_EQ(changes, 2);

    changes = 0;
    caption.SetAngle(45);
    caption.SetAngle(360); // stored as 0, one notification
    EXPECT_EQ(caption.Angle(), 0);
    // The angle 45 and then 360 each differ from the angle held, so there are two notifications.
    // Below, -90 wraps to -90 + 360 = 270.
    EXPECT_EQ(changes, 2);
    caption.SetAngle(0);
    EXPECT_EQ(changes, 2);
    caption.SetAngle(-90);
    EXPECT_EQ(caption.Angle(), 270);

    changes = 0;
    caption.SetPosition(12, 34);
    EXPECT_EQ(caption.PosX(), 12);
    EXPECT_EQ(caption.PosY(), 34);
    // Moving the caption never notifies, unlike the look settings.
    EXPECT_EQ(changes, 0);
}

TEST(KitCaptionSettings, AssignAndSummary)
{
    TKitFxCaption source;
    source.SetStyle(Kit::tdRaised);
    source.SetLightColor(0x0000FF);
    source.SetShadowColor(0x00FF00);
    source.SetLightDepth(2);
    source.SetShadowDepth(4);
    source.SetOrientation(Kit::toBottomRight);
    source.SetDisabledStyle(Kit::ds3d);
    source.SetTracing(3);
    source.SetAngle(45);
    source.SetPosition(5, 6);
    EXPECT_EQ(source.SummaryText(), QStringLiteral("{Raised, rot: 45}"));

    TKitFxCaption target;
    int changes = 0;
    target.OnChange = [&](QObject*) { ++changes; };
    target.Assign(&source);
    // Ten fields change, but Assign notifies only once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(target.Style(), Kit::tdRaised);
    EXPECT_EQ(target.LightColor(), 0x0000FF);
    EXPECT_EQ(target.ShadowColor(), 0x00FF00);
    EXPECT_EQ(target.LightDepth(), 2);
    EXPECT_EQ(target.ShadowDepth(), 4);
    EXPECT_EQ(target.Orientation(), Kit::toBottomRight);
    EXPECT_EQ(target.DisabledStyle(), Kit::ds3d);
    EXPECT_EQ(target.Tracing(), 3);
    EXPECT_EQ(target.Angle(), 45);
    EXPECT_EQ(target.PosX(), 5);
    EXPECT_EQ(target.PosY(), 6);

    // A plain 3-D caption takes the 3-D part of an FX caption.
    TKit3DCaption plain;
    plain.Assign(&source);
    EXPECT_EQ(plain.Style(), Kit::tdRaised);
    // The plain caption has no angle, so its summary leaves out the rotation. The effect caption
    // drops it too once its angle is 0.
    EXPECT_EQ(plain.SummaryText(), QStringLiteral("{Raised}"));
    source.SetAngle(0);
    source.SetStyle(Kit::tdExtrudeEnh);
    EXPECT_EQ(source.SummaryText(), QStringLiteral("{ExtrudeEnh}"));
}
