file(REMOVE_RECURSE
  "libvexa_core.a"
)
