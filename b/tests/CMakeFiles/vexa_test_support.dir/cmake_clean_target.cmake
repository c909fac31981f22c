file(REMOVE_RECURSE
  "libvexa_test_support.a"
)
