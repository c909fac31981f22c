file(REMOVE_RECURSE
  "librawview_core.a"
)
