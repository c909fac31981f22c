/*
 * Builds object nodes. create_object fills a node taken from the node heap with the given fields.
 * The ray helpers make LINE nodes, either on the heap or by value for paths that must not
 * allocate.
 */
#include "core/object_node.h"

#include "core/heap.h"

object_node* create_object(int16_t type, const vector& loc, const vector& vect1,
                           const vector& vect2, const vector& vect3, const color_info* cinfo,
                           pattern_record* pattern, pattern_record* remove, const char* name,
                           const vector& upper, const vector& lower, double scalar, double xmult,
                           double ymult) {
  object_node* node = heap_new_node();
  node->type = type;
  node->loc = loc;
  node->vect1 = vect1;
  node->vect2 = vect2;
  node->vect3 = vect3;
  node->upper = upper;
  node->lower = lower;
  // The double arguments are narrowed to the node's float fields.
  node->scalar = static_cast<float>(scalar);
  node->xmult = static_cast<float>(xmult);
  node->ymult = static_cast<float>(ymult);
  node->name = name;
  // With a null cinfo, the node keeps the zero attributes that heap_new_node gives it.
  if (cinfo != nullptr) copy_color_info(&node->cinfo, *cinfo);
  node->next = nullptr;
  node->child = nullptr;
  node->pattern = pattern;
  node->remove = remove;
  return node;
}

object_node make_ray() {
  // Value-initialised, so every field is zero and no heap memory is used.
  object_node ray{};
  ray.type = LINE;
  return ray;
}

object_node* create_ray() {
  const vector zero{0.0f, 0.0f, 0.0f};
  object_node* ray = create_object(LINE, zero, zero, zero, zero, nullptr, nullptr, nullptr, nullptr,
                                   zero, zero, 0.0, 0.0, 0.0);
  ray->inside = 0;
  ray->depth = 0;
  return ray;
}
