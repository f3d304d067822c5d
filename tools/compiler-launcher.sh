# Sourced by the scripts that build from the project's root: ccache, when the machine has it,
# keeps the builds of a fresh checkout short. Paths under the checkout are hashed relative to
# it, so two checkouts of the same sources share the cache. Sets LAUNCHER_FLAGS for cmake.
LAUNCHER_FLAGS=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  LAUNCHER_FLAGS=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
