#pragma once

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_exception.h"
#include "kit/store/kit_wave.h"

#include <QString>

#include <typeinfo>

// Runs body, which reads from the file file_name; the errors of damaged data it raises get the
// file's name added ("Stream read error in /x/images.kit"), keeping their classes.
template <typename Body> auto KitWithFileName(const QString& file_name, Body&& body)
{
    const auto named = [&](const KitException& error) {
        return std::string(error.what()) + " in " + KitQStringToAnsi(file_name);
    };
    try
    {
        return body();
    }
    catch (const EReadError& error)
    {
        throw EReadError(named(error));
    }
    catch (const EInvalidGraphic& error)
    {
        throw EInvalidGraphic(named(error));
    }
    catch (const EKitInvalidWave& error)
    {
        throw EKitInvalidWave(named(error));
    }
    catch (const EKitErrorCheckingWave& error)
    {
        throw EKitErrorCheckingWave(named(error));
    }
    catch (const KitException& error)
    {
        // The coder's own errors ("LZRW Error!", "Compression error -3") are plain KitExceptions.
        if (typeid(error) != typeid(KitException))
            throw;
        throw KitException(named(error));
    }
}
