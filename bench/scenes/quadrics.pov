// quadrics.pov: POV-Ray 3.7 twin of quadrics.vexa (a floor, 5 quadric surfaces cut by limits (one turned by DIR), 2 lamps).
//   povray +Iquadrics.pov +Oquadrics.png +W640 +H480 -A +Q9 -D +FN File_Gamma=1.0 [+WT1]
#version 3.7;
global_settings {
  assumed_gamma 1.0   // intensities are linear
  ambient_light rgb 1
  max_trace_level 21  // secondary rays go 20 deep
  adc_bailout 0.1     // rays below weight 0.1 are not traced
}
camera { perspective
  location <0.5, 3, -2.5>
  direction <-0.051739212787243555, -0.17591332347662808, 0.9830450429576275>
  right <-2.5564616430912253, 0.0, -0.134550612794275>
  up <-0.01775193410434337, 1.8900588664036178, 0.337286747982524> }
sky_sphere { pigment { function { y*y }
  color_map { [0 rgb <0.6984, 0.6984, 0.7937>] [1 rgb <0.1429, 0.2857, 0.5873>] } } }
light_source { <-14, 22, -9> rgb <0.8889, 0.8889, 0.8413> fade_distance 32 fade_power 1 }
light_source { <13, 9, -5> rgb <0.4921, 0.4444, 0.3968> fade_distance 21 fade_power 1 }
polygon { 5, <-40, 0, -40>, <-40, 0, 40>, <40, 0, 40>, <40, 0, -40>, <-40, 0, -40> texture { pigment { rgb <0.4921, 0.5873, 0.5397> } finish { ambient 0.3968 diffuse 1 } } }
quadric { <1, 0, 1>, <0, 0, 0>, <0, 0, 0>, -1   // cylinder, front cut open
  clipped_by { box { <-1.01, 0, -0.3>, <1.01, 2.8, 1.01> } }
  texture { pigment { rgb <0.8413, 0.3492, 0.2381> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } translate <-6.5, 0, 7.5> }
quadric { <4, -1, 4>, <0, 0, 0>, <0, 0, 0>, 0   // cone, apex up
  clipped_by { box { <-1.61, -3.2, -1.61>, <1.61, 0, 1.61> } }
  texture { pigment { rgb <0.9365, 0.8413, 0.2381> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } translate <-3, 3.2, 6.5> }
quadric { <1, -1, 1>, <0, 0, 0>, <0, 0, 0>, -0.5   // hyperboloid, mirror
  clipped_by { box { <-1.66, -1.5, -1.66>, <1.66, 1.5, 1.66> } }
  texture { pigment { rgb <0.2857, 0.2857, 0.3492> } finish { ambient 0.3968 diffuse 1 phong 0.6984 phong_size 40 reflection 0.5873 } } translate <0.5, 1.5, 8.5> }
quadric { <0.4444, 1, 0.4444>, <0, 0, 0>, <0, 0, 0>, -1   // ellipsoid, top cut off
  clipped_by { box { <-1.51, -1.01, -1.51>, <1.51, 0.5, 1.51> } }
  texture { pigment { rgb <0.2857, 0.5397, 0.9365> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } translate <4, 1, 6.5> }
quadric { <0, 1, 1>, <0, 0, 0>, <0, 0, 0>, -0.49   // cylinder of radius 0.7 along x
  clipped_by { box { <-2.2, -2.2, -2.2>, <2.2, 2.2, 2.2> } }
  texture { pigment { rgb <0.3492, 0.8413, 0.3968> } finish { ambient 0.3968 diffuse 1 phong 0.4921 phong_size 20 } } translate <7, 0.7, 4> }
