Placeholder. The Mac emulator's start script is a Windows batch file; on Linux the native
stand-in "start_with_cd" beside it runs in its place. Debian has no Basilisk II: the
stand-in only notes in emulator_runs.txt that it ran.
