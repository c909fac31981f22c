// glass.pov: POV-Ray 3.7 twin of glass.vexa (a checked floor, a glass ball, a mirror ball, 1 lamp, a sky).
//   povray +Iglass.pov +Oglass.png +W640 +H480 -A +Q9 -D +FN File_Gamma=1.0 [+WT1]
#version 3.7;
global_settings {
  assumed_gamma 1.0   // intensities are linear
  ambient_light rgb 1
  max_trace_level 21  // secondary rays go 20 deep
  adc_bailout 0.1     // rays below weight 0.1 are not traced
}
camera { perspective
  location <-0.2, 2.4, -1.8>
  direction <0.06767252048844025, -0.10150878073266036, 0.9925303004971237>
  right <-2.5540702532647424, -0.0, 0.17414115363168697>
  up <0.01325764213539857, 1.91008251506298, 0.19444541798584572> }
sky_sphere { pigment { function { y*y }
  color_map { [0 rgb <0.7937, 0.8413, 0.9365>] [1 rgb <0.1429, 0.1905, 0.6349>] } } }
light_source { <-9, 16, -6> rgb <1, 0.9365, 0.8889> fade_distance 21 fade_power 1 }
polygon { 5, <-40, 0, -40>, <-40, 0, 40>, <40, 0, 40>, <40, 0, -40>, <-40, 0, -40> texture { pigment { checker rgb <0.8413, 0.8413, 0.7937>, rgb <0.4444, 0.1429, 0.1429> scale 2 translate <0, -1, 0> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1, 2, 5.5>, 2 texture { pigment { rgbt <0.0952, 0.0952, 0.0952, 0.8889> } finish { ambient 0.0952 diffuse 1 phong 0.7937 phong_size 60 reflection 0.1429 } } interior { ior 1.5 } }
sphere { <3, 1.4, 9.5>, 1.4 texture { pigment { rgb <0.1905, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.6984 phong_size 40 reflection 0.7937 } } }
